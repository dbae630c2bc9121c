#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

namespace sorvex {

// A failure whose message may be shown to the user.
class Error : public std::exception {
public:
    explicit Error(std::wstring message) : message_(std::move(message)) {}

    const std::wstring& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return "sorvex::Error"; }

private:
    std::wstring message_;
};

// Throws an Error that names the action and gives Windows' own words for a Win32 code or an HRESULT.
[[noreturn]] void ThrowSystemError(std::wstring_view action, DWORD code = GetLastError());

inline void ThrowIfFailed(HRESULT result, std::wstring_view action) {
    if (FAILED(result)) ThrowSystemError(action, static_cast<DWORD>(result));
}

// The message of the exception being handled.
std::wstring CurrentErrorMessage();

// The wall at every boundary (COM method, export, window procedure, thread entry): runs `body`; if that throws,
// hands the message to `report` and returns `failure`.
template <class Result, class Body, class Report>
Result Guard(Result failure, Body&& body, Report&& report) noexcept {
    try {
        return body();
    } catch (...) {
        try {
            report(CurrentErrorMessage());
        } catch (...) {
            // Out of memory while reporting: the result still tells the caller.
        }
        return failure;
    }
}

template <class Result, class Body>
Result Guard(Result failure, Body&& body) noexcept {
    return Guard(failure, body, [](const std::wstring&) {});
}

// The same for work without a result: tells whether it ran to its end.
template <class Body, class... Report>
bool Attempt(Body&& body, Report&&... report) noexcept {
    const auto run = [&] {
        body();
        return true;
    };
    return Guard(false, run, report...);
}

}  // namespace sorvex
