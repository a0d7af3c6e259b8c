// The doctor with the room interior's own stations: taps on a medicine shelf and on the
// patient's treatment spot reach his queue and his route builder by their names, and he
// fetches, walks and hands over as with any station.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doctor_interior_fixture.h"

namespace game::testing {
namespace {

class DoctorWithRoomStations : public DoctorInterior {
protected:
    DoctorWithRoomStations() { real_stations = true; }
};

TEST_F(DoctorWithRoomStations, AShelfTapAndASpotTapSendHimToFetchAndHandOver) {
    patient_asks(20, "Food12", "12");
    const int stock = shelf_health("12");
    ASSERT_GT(stock, 0);
    tap_shelf("12");
    tap("20");
    EXPECT_EQ(doctor->Food_counter_name_list, (std::vector<std::string>{"12", "20"}));
    EXPECT_EQ(doctor->destination_pos_list, (std::vector<int>{40, 20}));
    EXPECT_EQ(badge_digit("upgrade_1/12"), "1");
    EXPECT_EQ(badge_digit("20"), "2");
    // A second tap on a queued station changes nothing.
    tap_shelf("12");
    EXPECT_EQ(doctor->Food_counter_name_list.size(), 2u);

    for (double t = 0; t < 10 && doctor->current_pos != 40; t += DT) world->step(DT);
    EXPECT_EQ(shelf_health("12"), stock - 1);
    EXPECT_EQ(stock_digit("12"), std::to_string(stock - 1));
    EXPECT_EQ(badge_digit("20"), "1");
    walk_until_still();
    EXPECT_EQ(doctor->current_pos, 20);
    EXPECT_EQ(visit->next_request_calls, 1);
    EXPECT_GT(visit->total_money_given, 0);
    EXPECT_TRUE(doctor->cart_items.empty());
    EXPECT_TRUE(doctor->is_doctor_activity);
}

}  // namespace
}  // namespace game::testing
