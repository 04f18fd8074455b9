/* The ARM64 test JVM's DLL start-up: there is no ARM64 mingw-w64 C runtime
 * here, and the test DLLs need nothing of one but an entry and the stack
 * probe that clang calls for frames larger than a page. */

int __stdcall DllMainCRTStartup(void* module, unsigned reason, void* reserved) {
    (void)module;
    (void)reason;
    (void)reserved;
    return 1;
}

/* x15 holds the frame size in 16-byte units; touch each page below sp in
 * order so the guard page moves down. Clobbers only x16 and x17. */
__asm__(
    ".globl __chkstk\n"
    "__chkstk:\n"
    "  lsl x16, x15, #4\n"
    "  mov x17, sp\n"
    "1:\n"
    "  sub x17, x17, #4096\n"
    "  subs x16, x16, #4096\n"
    "  ldr xzr, [x17]\n"
    "  b.gt 1b\n"
    "  ret\n");
