#include "platform/Error.h"

#include <array>

#include "platform/Text.h"

namespace sorvex {

void ThrowSystemError(std::wstring_view action, DWORD code) {
    std::array<wchar_t, 512> text;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        text.data(), text.size(), nullptr);
    throw Error(Format(L"{}: {} ({})", action, Trim({text.data(), length}), code));
}

std::wstring CurrentErrorMessage() {
    try {
        throw;
    } catch (const Error& error) {
        return error.Message();
    } catch (const std::exception& error) {
        return FromCodePage(error.what());
    } catch (...) {
        return L"Unknown error";
    }
}

}  // namespace sorvex
