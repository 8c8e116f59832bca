#pragma once

// The coroutine library names the engine uses. Older standard libraries (LLVM 13's, as the
// browser toolchain ships) have them only in <experimental/coroutine>; their compilers look up
// the promise traits there too.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace engine {

#if __has_include(<coroutine>)
template <typename Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
#else
template <typename Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
#endif

}  // namespace engine
