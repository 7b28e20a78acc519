// A library for LD_PRELOAD that shows a process this processor without AVX-512, so that a
// benchmark and its peers measure their AVX2 code on an AVX-512 machine, each engine choosing its
// kernels as it would on a processor that has AVX2 alone:
//
//   LD_PRELOAD=build/bench/bench/libavx2_processor_preload.so ml_synthetic_encoder_bench ...
//
// A sanitizer test binary runs its AVX2 roads the same way with
// ASAN_OPTIONS=handle_segv=0:verify_asan_link_order=0 (AddressSanitizer's own SIGSEGV handler
// would take the faults, and it wants its library loaded first).
//
// The processor can make CPUID fault (the kernel's `cpuid_fault`, set per thread with
// arch_prctl(ARCH_SET_CPUID, 0), kept by the threads a thread starts, dropped at execve, so every
// process of a run loads this library again). Each CPUID then raises SIGSEGV; the handler runs
// the instruction for real with faulting briefly lifted, clears the AVX-512 bits (and the two
// extensions a processor with AVX2 alone lacks beside them, AVX-VNNI and BF16) from leaf 7 and
// steps past it. Every other fault goes to the SIGSEGV action the program set, which the library
// keeps in place of its own (it stands in for sigaction: Node.js resets every signal's action as
// it starts, and V8 then sets its own for WebAssembly), or with none back to the default action,
// happening again, so a real crash still ends the process as it would.
//
// Kernel choices are made early: by ifunc and target_clones resolvers while the loader relocates
// a program, and by library constructors (OpenBLAS picks its kernels in one). The loader relocates
// this library before the program and runs every constructor after all relocation, so the fault
// is set up from an ifunc resolver of this library's own rather than from a constructor. The
// resolver runs before the C library is initialised, so the library calls the kernel directly.
// (The C library's own string functions chose theirs before any of this, which the measured
// kernels do not use.) Benchmark code only; x86-64 Linux.

#include <asm/prctl.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/ucontext.h>

#include <cstdint>

namespace {

long rawSyscall(long number, long first, long second = 0, long third = 0, long fourth = 0) {
    long result;
    register long r10 asm("r10") = fourth;
    asm volatile("syscall"
                 : "=a"(result)
                 : "a"(number), "D"(first), "S"(second), "d"(third), "r"(r10)
                 : "rcx", "r11", "memory");
    return result;
}

// The kernel's form of struct sigaction for rt_sigaction, which differs from the C library's.
struct KernelSigaction {
    // The handler's address, or SIG_DFL.
    unsigned long handler;
    unsigned long flags;
    void (*restorer)();
    std::uint64_t mask;
};

constexpr unsigned long kRestorerFlag = 0x04000000;  // SA_RESTORER

// Returns from a signal handler: the restorer rt_sigaction needs on x86-64.
extern "C" void korvaneAvx2PreloadRestore();
asm(R"(
    .text
    .type korvaneAvx2PreloadRestore, @function
korvaneAvx2PreloadRestore:
    mov $15, %eax
    syscall
    .size korvaneAvx2PreloadRestore, .-korvaneAvx2PreloadRestore
)");

void allowCpuid(bool allowed) {
    rawSyscall(SYS_arch_prctl, ARCH_SET_CPUID, allowed ? 1 : 0);
}

// Leaf 7, sub-leaf 0: AVX512F, DQ, IFMA, PF, ER, CD, BW, VL in EBX; VBMI, VBMI2, VNNI, BITALG,
// VPOPCNTDQ in ECX; 4VNNIW, 4FMAPS, VP2INTERSECT, FP16 in EDX. Sub-leaf 1: AVX-VNNI and
// AVX512_BF16 in EAX.
constexpr std::uint32_t kLeaf7Ebx = (1u << 16) | (1u << 17) | (1u << 21) | (1u << 26) | (1u << 27) |
                                    (1u << 28) | (1u << 30) | (1u << 31);
constexpr std::uint32_t kLeaf7Ecx = (1u << 1) | (1u << 6) | (1u << 11) | (1u << 12) | (1u << 14);
constexpr std::uint32_t kLeaf7Edx = (1u << 2) | (1u << 3) | (1u << 8) | (1u << 23);
constexpr std::uint32_t kLeaf7Sub1Eax = (1u << 4) | (1u << 5);

void defaultOnFault() {
    KernelSigaction action{};
    action.handler = 0;  // SIG_DFL
    rawSyscall(SYS_rt_sigaction, SIGSEGV, reinterpret_cast<long>(&action), 0, sizeof action.mask);
}

// Whether CPUID faults in this process, and the SIGSEGV action the program set since.
bool faulting = false;
struct sigaction programAction {};

// A fault that is not a CPUID, as the program asked.
void passOn(int signal, siginfo_t* info, void* context) {
    const struct sigaction action = programAction;
    if ((action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction != nullptr) {
        action.sa_sigaction(signal, info, context);
    } else if (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN) {
        action.sa_handler(signal);
    } else {
        defaultOnFault();
    }
}

void onFault(int signal, siginfo_t* info, void* context) {
    auto* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    // A faulting CPUID is a general protection fault (SI_KERNEL), and its two bytes are at the
    // instruction pointer; a page fault never reads code that may not be there.
    const auto* code = reinterpret_cast<const unsigned char*>(registers[REG_RIP]);
    if (info->si_code != SI_KERNEL || code[0] != 0x0f || code[1] != 0xa2) {
        passOn(signal, info, context);
        return;
    }
    std::uint32_t eax = static_cast<std::uint32_t>(registers[REG_RAX]);
    std::uint32_t ecx = static_cast<std::uint32_t>(registers[REG_RCX]);
    const std::uint32_t leaf = eax;
    const std::uint32_t subleaf = ecx;
    std::uint32_t ebx = 0;
    std::uint32_t edx = 0;
    allowCpuid(true);
    asm volatile("cpuid" : "+a"(eax), "=b"(ebx), "+c"(ecx), "=d"(edx));
    allowCpuid(false);
    if (leaf == 7 && subleaf == 0) {
        ebx &= ~kLeaf7Ebx;
        ecx &= ~kLeaf7Ecx;
        edx &= ~kLeaf7Edx;
    } else if (leaf == 7 && subleaf == 1) {
        eax &= ~kLeaf7Sub1Eax;
    }
    // CPUID writes the low halves and clears the upper ones.
    registers[REG_RAX] = eax;
    registers[REG_RBX] = ebx;
    registers[REG_RCX] = ecx;
    registers[REG_RDX] = edx;
    registers[REG_RIP] += 2;
}

void setUpFaultingCpuid() {
    KernelSigaction action{};
    action.handler = reinterpret_cast<unsigned long>(&onFault);
    // On the alternate stack where the program set one, as a handler of its own may expect.
    action.flags = SA_SIGINFO | SA_ONSTACK | kRestorerFlag;
    action.restorer = &korvaneAvx2PreloadRestore;
    if (rawSyscall(SYS_rt_sigaction, SIGSEGV, reinterpret_cast<long>(&action), 0,
                   sizeof action.mask) != 0)
        return;
    // Without the processor's support the process runs on, seeing AVX-512 as before.
    if (rawSyscall(SYS_arch_prctl, ARCH_SET_CPUID, 0) != 0) {
        defaultOnFault();
        return;
    }
    faulting = true;
}

void nothing() {}

extern "C" decltype(&nothing) resolveSetUp() {
    setUpFaultingCpuid();
    return &nothing;
}

}  // namespace

// The C library's sigaction, but for SIGSEGV while CPUID faults: the program's action is kept
// for passOn, the library's own stays.
extern "C" int sigaction(int signal, const struct sigaction* action, struct sigaction* old) {
    using Sigaction = int (*)(int, const struct sigaction*, struct sigaction*);
    static const auto next = reinterpret_cast<Sigaction>(dlsym(RTLD_NEXT, "sigaction"));
    if (signal != SIGSEGV || !faulting)
        return next(signal, action, old);
    if (old != nullptr)
        *old = programAction;
    if (action != nullptr)
        programAction = *action;
    return 0;
}

// An ifunc this library refers to itself, so that the loader calls its resolver while it
// relocates the library (kept by the linker, which drops data nothing reads).
extern "C" __attribute__((visibility("hidden"), ifunc("resolveSetUp"))) void korvaneAvx2Preload();
extern "C"
    __attribute__((used, retain, visibility("hidden"))) void (*const korvaneAvx2PreloadUse)() =
        &korvaneAvx2Preload;
