// Errors as values: a Result<T> holds either a T or a text saying what went wrong.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// A type of its own, so that Result<std::string> can tell a text result from an error text.
struct Error {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
public:
    // Both constructors are implicit: a function returning Result<T> can return a plain T or
    // make_error(...) directly.
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_value(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_value); }
    explicit operator bool() const { return ok(); }
    // std::get throws std::bad_variant_access when an Error is held, so check ok() before using
    // this, * or ->.
    T& value() { return std::get<T>(m_value); }
    const T& value() const { return std::get<T>(m_value); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return std::get<Error>(m_value).message; }

private:
    std::variant<T, Error> m_value;
};

// Result<void>: success or an error text.
template <>
class [[nodiscard]] Result<void> {
public:
    // No error text means success, so `return {};` reports it.
    Result() = default;
    Result(Error error) : m_error(std::move(error.message)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Call only when ok() is false: the optional is dereferenced without a check.
    const std::string& error() const { return *m_error; }

private:
    std::optional<std::string> m_error;
};

inline Error make_error(std::string message) { return Error{std::move(message)}; }

}  // namespace engine
