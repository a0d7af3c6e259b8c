// Libraries loaded at their first call rather than at the program's start. The window's libraries
// (SDL2 with its font and picture libraries) and the network's (libcurl) bring about ninety more
// behind them, whose loading costs a start more than all the rest of a boot to the home screen;
// a headless run never calls them. The program defines each function it uses of them as a
// forwarder (engine/sdl/sdl_library.cpp, platform/curl_library.cpp) that finds the library's own
// on its first call; the compiler checks each forwarder against the library's header.
#pragma once

namespace engine {

// The address of `symbol` in `library` (a file name such as "libSDL2-2.0.so.0"), loading the
// library on first use. A library or function that cannot be found ends the program with a
// message naming it, as a missing library did when it was loaded at the start.
void* library_symbol(const char* library, const char* symbol);

}  // namespace engine

// Defines the C function `name` of `library`: `ret name params`, passing on `args`.
#define WARDSHIFT_FORWARD(library, ret, name, params, args)                                            \
    extern "C" ret name params {                                                                       \
        static const auto real = reinterpret_cast<ret(*) params>(engine::library_symbol(library, #name)); \
        return real args;                                                                              \
    }
