#pragma once

namespace sorvex {

namespace detail {
void CallForeignCode(void (*call)(const void*), const void* body);
}

// Runs a call into somebody else's library, which may fail in ways that C++ cannot catch: by a hardware fault, or
// by an exception of another compiler. Both become an Error; what `body` held at that moment is then leaked.
template <class Body>
void CallForeignCode(const Body& body) {
    detail::CallForeignCode([](const void* erased) { (*static_cast<const Body*>(erased))(); }, &body);
}

}  // namespace sorvex
