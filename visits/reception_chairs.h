// ReceptionChairs: the five reception chairs as the customer manager keeps them (a list of
// five texts, "Null" for a free chair, else the sitter's name, and the count of free chairs).
// Everything that seats or releases a patient or companion goes through here, so the list and
// the count stay in step and the count stays between 0 and 5.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

class ReceptionChairs {
public:
    static constexpr int CHAIR_COUNT = 5;
    static constexpr const char* FREE = "Null";

    ReceptionChairs(std::vector<std::string>& chairs, int& empty_chair) : m_chairs(chairs), m_empty(empty_chair) {}
    // The chairs of a customer manager of either hospital.
    template <class Manager>
    static ReceptionChairs of(Manager& manager) {
        return {manager.customer_onreception_chair, manager.Empty_Chair};
    }

    // A chair holds `name`.
    bool holds(const std::string& name) const;
    // Some chair is free.
    bool has_free() const;
    // Seats `name` on the first free chair and returns its number (1 to 5); nothing when all
    // are taken.
    std::optional<int> take_first_free(const std::string& name);
    // Frees the chair that holds `name`; false when none does.
    bool free_chair_of(const std::string& name);

private:
    std::vector<std::string>& m_chairs;
    int& m_empty;
};

}  // namespace game
