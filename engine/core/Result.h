#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// The error side of a fallible operation: a message for the log.
struct Error {
    std::string message;
};

// A value or an error message. Fallible engine operations return this instead of throwing.
template <typename T>
class Result {
  public:
    Result(T value) : data_(std::move(value)) {}      // NOLINT: implicit by design
    Result(Error error) : data_(std::move(error)) {}  // NOLINT: implicit by design

    bool Ok() const { return std::holds_alternative<T>(data_); }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<T>(data_); }
    const T& Value() const& { return std::get<T>(data_); }
    T&& Value() && { return std::get<T>(std::move(data_)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    // By value on a temporary, so `for (auto& x : *Make())` does not read a dead object.
    T operator*() && { return std::move(*this).Value(); }

    const std::string& ErrorMessage() const { return std::get<Error>(data_).message; }

  private:
    std::variant<T, Error> data_;
};

// Success or an error message, for operations with nothing to return.
class Status {
  public:
    Status() = default;
    Status(Error error) : error_(std::move(error.message)), failed_(true) {}  // NOLINT

    static Status Success() { return {}; }
    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorMessage() const { return error_; }

  private:
    std::string error_;
    bool failed_ = false;
};

}  // namespace engine
