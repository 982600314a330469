#pragma once
// Whether this build may start threads. The web build has no shared memory,
// so everything runs on the page's one thread: work that the native build
// hands to threads of its own is done in place there.
namespace wf {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

}  // namespace wf
