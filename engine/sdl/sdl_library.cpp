// The functions of SDL2, SDL2_ttf and SDL2_image the program calls, each loaded at its first call
// (see engine/shared_library.h). A function newly used needs its line here; the link says which.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/shared_library.h"

namespace {

// These are the names the Linux dynamic loader looks up at run time. The final .0 is part of the
// library's binary interface name, so a library with an incompatible interface would carry another
// one. The plain libSDL2.so usually comes with the development package, which a machine that only
// runs the program need not have; the headers above are needed just to build.
constexpr const char* SDL_LIBRARY = "libSDL2-2.0.so.0";
// SDL2_ttf depends on SDL2 itself, so loading it brings in that library too. Both have to end up
// on the same copy of SDL2, because objects cross between them: a surface from
// TTF_RenderUTF8_Blended is an ordinary SDL surface, to be released with SDL_FreeSurface from
// SDL_LIBRARY. Keep the three names from the same SDL generation when one of them changes.
constexpr const char* TTF_LIBRARY = "libSDL2_ttf-2.0.so.0";
// The same sharing holds for SDL2_image: IMG_LoadSizedSVG_RW reads from a stream made by
// SDL_RWFromConstMem, and IMG_LoadTexture takes a renderer made by SDL2. Its failures land in
// SDL's own error text as well. IMG_GetError is a macro for SDL_GetError, which is why the picture
// code can call it although the list below has no line of that name.
constexpr const char* IMAGE_LIBRARY = "libSDL2_image-2.0.so.0";

}  // namespace

// The arguments are the library, the return type, the function, its parameters with types, and the
// parameter names to pass on. Both lists keep their parentheses so that the commas inside them do
// not split the macro's arguments; a function without parameters gives () twice. The names must
// repeat the parameters in the same order: swapping width and height for IMG_LoadSizedSVG_RW would
// still compile, since both are int, but would draw pictures with their sides exchanged.
#define FORWARD WARDSHIFT_FORWARD
// The prefix decides the library: IMG_, SDL_ or TTF_. Within each library the lines are sorted
// with capitals before small letters, so SDL_RWclose stands before SDL_RenderClear, and SDL_free
// comes after SDL_UpperBlit. Return types and parameters follow the declarations in the SDL
// headers. Where SDL offers a macro, the line names the function behind it: SDL_LoadWAV in the
// audio code expands to SDL_LoadWAV_RW on a stream from SDL_RWFromFile, so both are listed, and
// SDL_BlitSurface stands for SDL_UpperBlit.
FORWARD(IMAGE_LIBRARY, int, IMG_Init, (int flags), (flags))
FORWARD(IMAGE_LIBRARY, SDL_Surface *, IMG_Load, (const char *file), (file))
FORWARD(IMAGE_LIBRARY, SDL_Surface *, IMG_LoadSizedSVG_RW, (SDL_RWops *src, int width, int height), (src, width, height))
FORWARD(IMAGE_LIBRARY, SDL_Texture *, IMG_LoadTexture, (SDL_Renderer *renderer, const char *file), (renderer, file))
FORWARD(IMAGE_LIBRARY, void, IMG_Quit, (), ())
FORWARD(IMAGE_LIBRARY, int, IMG_SavePNG, (SDL_Surface *surface, const char *file), (surface, file))
FORWARD(SDL_LIBRARY, int, SDL_BuildAudioCVT, (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate, SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate), (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate))
FORWARD(SDL_LIBRARY, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
FORWARD(SDL_LIBRARY, int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt))
FORWARD(SDL_LIBRARY, SDL_Surface *, SDL_ConvertSurfaceFormat, (SDL_Surface * src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags))
FORWARD(SDL_LIBRARY, SDL_Surface *, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int width, int height, int depth, Uint32 format), (flags, width, height, depth, format))
FORWARD(SDL_LIBRARY, SDL_Renderer *, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags), (window, index, flags))
FORWARD(SDL_LIBRARY, SDL_Renderer *, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))
FORWARD(SDL_LIBRARY, SDL_Texture *, SDL_CreateTexture, (SDL_Renderer * renderer, Uint32 format, int access, int w, int h), (renderer, format, access, w, h))
FORWARD(SDL_LIBRARY, SDL_Texture *, SDL_CreateTextureFromSurface, (SDL_Renderer * renderer, SDL_Surface * surface), (renderer, surface))
FORWARD(SDL_LIBRARY, SDL_Window *, SDL_CreateWindow, (const char *title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
FORWARD(SDL_LIBRARY, void, SDL_Delay, (Uint32 ms), (ms))
FORWARD(SDL_LIBRARY, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
FORWARD(SDL_LIBRARY, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
FORWARD(SDL_LIBRARY, void, SDL_DestroyWindow, (SDL_Window * window), (window))
FORWARD(SDL_LIBRARY, void, SDL_DisableScreenSaver, (), ())
FORWARD(SDL_LIBRARY, void, SDL_EnableScreenSaver, (), ())
FORWARD(SDL_LIBRARY, int, SDL_FillRect, (SDL_Surface * dst, const SDL_Rect * rect, Uint32 color), (dst, rect, color))
FORWARD(SDL_LIBRARY, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
FORWARD(SDL_LIBRARY, void, SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf))
FORWARD(SDL_LIBRARY, const char *, SDL_GetError, (), ())
FORWARD(SDL_LIBRARY, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int *w, int *h), (renderer, w, h))
FORWARD(SDL_LIBRARY, Uint64, SDL_GetTicks64, (), ())
FORWARD(SDL_LIBRARY, void, SDL_GetWindowSize, (SDL_Window * window, int *w, int *h), (window, w, h))
FORWARD(SDL_LIBRARY, int, SDL_InitSubSystem, (Uint32 flags), (flags))
FORWARD(SDL_LIBRARY, SDL_bool, SDL_IsTextInputActive, (), ())
FORWARD(SDL_LIBRARY, SDL_AudioSpec *, SDL_LoadWAV_RW, (SDL_RWops * src, int freesrc, SDL_AudioSpec * spec, Uint8 ** audio_buf, Uint32 * audio_len), (src, freesrc, spec, audio_buf, audio_len))
FORWARD(SDL_LIBRARY, SDL_AudioDeviceID, SDL_OpenAudioDevice, (const char *device, int iscapture, const SDL_AudioSpec *desired, SDL_AudioSpec *obtained, int allowed_changes), (device, iscapture, desired, obtained, allowed_changes))
FORWARD(SDL_LIBRARY, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
FORWARD(SDL_LIBRARY, int, SDL_PollEvent, (SDL_Event * event), (event))
FORWARD(SDL_LIBRARY, int, SDL_PushEvent, (SDL_Event * event), (event))
FORWARD(SDL_LIBRARY, int, SDL_QueryTexture, (SDL_Texture * texture, Uint32 * format, int *access, int *w, int *h), (texture, format, access, w, h))
FORWARD(SDL_LIBRARY, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
FORWARD(SDL_LIBRARY, SDL_RWops *, SDL_RWFromConstMem, (const void *mem, int size), (mem, size))
FORWARD(SDL_LIBRARY, SDL_RWops *, SDL_RWFromFile, (const char *file, const char *mode), (file, mode))
FORWARD(SDL_LIBRARY, int, SDL_RWclose, (SDL_RWops *context), (context))
FORWARD(SDL_LIBRARY, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
FORWARD(SDL_LIBRARY, int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect * rect), (renderer, rect))
FORWARD(SDL_LIBRARY, int, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect * rect), (renderer, rect))
FORWARD(SDL_LIBRARY, int, SDL_RenderGeometry, (SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Vertex *vertices, int num_vertices, const int *indices, int num_indices), (renderer, texture, vertices, num_vertices, indices, num_indices))
FORWARD(SDL_LIBRARY, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
FORWARD(SDL_LIBRARY, int, SDL_RenderReadPixels, (SDL_Renderer * renderer, const SDL_Rect * rect, Uint32 format, void *pixels, int pitch), (renderer, rect, format, pixels, pitch))
FORWARD(SDL_LIBRARY, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect * rect), (renderer, rect))
FORWARD(SDL_LIBRARY, void, SDL_SetEventFilter, (SDL_EventFilter filter, void *userdata), (filter, userdata))
FORWARD(SDL_LIBRARY, SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value))
FORWARD(SDL_LIBRARY, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode blendMode), (renderer, blendMode))
FORWARD(SDL_LIBRARY, int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
FORWARD(SDL_LIBRARY, int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode blendMode), (surface, blendMode))
FORWARD(SDL_LIBRARY, int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode blendMode), (texture, blendMode))
FORWARD(SDL_LIBRARY, int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode scaleMode), (texture, scaleMode))
FORWARD(SDL_LIBRARY, void, SDL_StartTextInput, (), ())
FORWARD(SDL_LIBRARY, void, SDL_StopTextInput, (), ())
FORWARD(SDL_LIBRARY, int, SDL_UpdateTexture, (SDL_Texture * texture, const SDL_Rect * rect, const void *pixels, int pitch), (texture, rect, pixels, pitch))
FORWARD(SDL_LIBRARY, int, SDL_UpperBlit, (SDL_Surface * src, const SDL_Rect * srcrect, SDL_Surface * dst, SDL_Rect * dstrect), (src, srcrect, dst, dstrect))
FORWARD(SDL_LIBRARY, void, SDL_free, (void *mem), (mem))
FORWARD(SDL_LIBRARY, size_t, SDL_strlcpy, (SDL_OUT_Z_CAP(maxlen) char *dst, const char *src, size_t maxlen), (dst, src, maxlen))
FORWARD(TTF_LIBRARY, void, TTF_CloseFont, (TTF_Font *font), (font))
FORWARD(TTF_LIBRARY, int, TTF_FontAscent, (const TTF_Font *font), (font))
FORWARD(TTF_LIBRARY, int, TTF_FontDescent, (const TTF_Font *font), (font))
FORWARD(TTF_LIBRARY, int, TTF_FontHeight, (const TTF_Font *font), (font))
FORWARD(TTF_LIBRARY, int, TTF_GlyphIsProvided32, (TTF_Font *font, Uint32 ch), (font, ch))
FORWARD(TTF_LIBRARY, int, TTF_Init, (), ())
FORWARD(TTF_LIBRARY, TTF_Font *, TTF_OpenFont, (const char *file, int ptsize), (file, ptsize))
FORWARD(TTF_LIBRARY, void, TTF_Quit, (), ())
FORWARD(TTF_LIBRARY, SDL_Surface *, TTF_RenderUTF8_Blended, (TTF_Font *font, const char *text, SDL_Color fg), (font, text, fg))
FORWARD(TTF_LIBRARY, int, TTF_SizeUTF8, (TTF_Font *font, const char *text, int *w, int *h), (font, text, w, h))
