#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The failure side of a Result: a one-line reason fit for the log.
struct Error {
    std::string message;
};

// A value or the reason there is none. I/O helpers return this instead of
// throwing, so a bad file or a bad download never unwinds into the frame loop.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    // Empty when ok().
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
