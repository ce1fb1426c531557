// lzcalc-eval is linked statically and loads no shared objects. ICU's
// platform layer still refers to dlopen, dlsym and dlclose, for ICU plugins,
// which Debian builds ICU without: they are never called. The static link
// wraps the three (see CMakeLists.txt) so that those references land here
// and not in glibc's static dlopen, which would need the shared libraries of
// the very glibc it was linked with at run time.
extern "C" {
void* __wrap_dlopen(const char*, int) { return nullptr; }
void* __wrap_dlsym(void*, const char*) { return nullptr; }
int __wrap_dlclose(void*) { return -1; }
}
