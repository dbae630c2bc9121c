#include "platform/ForeignCode.h"

#include <windows.h>

#include <array>
#include <cwchar>
#include <exception>

#include "platform/Error.h"
#include "platform/FloatingPoint.h"

// GCC has no __try. On each architecture, CallCatchingFaults is
//     __try { call(argument); return 0; } __except (EXCEPTION_EXECUTE_HANDLER) { return GetExceptionCode(); }
// Being tied to its stack frame, it leaves alone the exceptions that the called code handles itself.
extern "C" DWORD CallCatchingFaults(void (*call)(void*), void* argument);

#ifdef _WIN64
asm(R"(
    .text
    .seh_proc CallCatchingFaults
CallCatchingFaults:
    sub $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    movl $0, 32(%rsp)       # the result
    mov %rcx, %rax
    mov %rdx, %rcx
1:  call *%rax
    nop                     # keeps the return address inside the scope
2:  mov 32(%rsp), %eax
    add $40, %rsp
    ret
    .seh_handler __C_specific_handler, @except
    .seh_handlerdata
    .long 1                 # one scope:
    .rva 1b, 2b             # its range,
    .rva 3f                 # its filter,
    .rva 2b                 # and where to go on
    .text
    .seh_endproc

3:  mov (%rcx), %rax        # the filter gets the exception pointers and the frame
    mov (%rax), %eax
    mov %eax, 32(%rdx)
    mov $1, %eax            # EXCEPTION_EXECUTE_HANDLER
    ret
)");
#else
asm(R"(
    .text
_CallCatchingFaults:
    push %ebp
    push %ebx
    push %esi
    push %edi
    push $0                 # the result
    push $2f                # the registration record
    push %fs:0
    mov %esp, %fs:0
    push 36(%esp)
    call *36(%esp)
    add $4, %esp
1:  pop %fs:0
    pop %ecx
    pop %eax
    pop %edi
    pop %esi
    pop %ebx
    pop %ebp
    ret

2:  mov 4(%esp), %eax       # the handler gets the exception and the registration record
    mov 8(%esp), %ecx
    testl $6, 4(%eax)       # not for an unwind that passes through
    jnz 4f
    mov (%eax), %edx
    mov %edx, 8(%ecx)
    push $0
    push %eax
    push $3f
    push %ecx
    call _RtlUnwind@16
3:  mov %fs:0, %esp         # the record is the newest again
    jmp 1b
4:  mov $1, %eax            # ExceptionContinueSearch
    ret
)");
#endif

namespace sorvex {

void detail::CallForeignCode(void (*call)(const void*), const void* body) {
    std::exception_ptr thrown;
    auto run = [&] {
        try {
            call(body);
        } catch (...) {
            thrown = std::make_exception_ptr(Error(CurrentErrorMessage()));
        }
    };
    const FloatingPointScope floatingPoint;
    if (const DWORD fault = CallCatchingFaults([](void* erased) { (*static_cast<decltype(run)*>(erased))(); }, &run)) {
        std::array<wchar_t, 48> message{};
        std::swprintf(message.data(), message.size(), L"External exception %08lX", fault);
        throw Error(message.data());
    }
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace sorvex
