/*
 * Opens an SDL window and renderer, turns the event queue into input for a World, and paints draw
 * lists into a centred 16:9 view. Events update a map of pointers first; once the queue is empty,
 * each pointer becomes one touch for the frame. Drawing turns items into quads that collect in one
 * vertex and index batch, which is sent when the texture changes, an atlas is about to be emptied,
 * or the frame ends. Input and drawing share m_view, so a press and a sprite at the same spot
 * agree. A frame runs pump_events, draw, then present.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/asset_name.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

namespace {

constexpr SDL_Color BACKGROUND{34, 40, 49, 255};
constexpr SDL_Color LETTERBOX{0, 0, 0, 255};
constexpr int MIN_TEXT_PIXELS = 6;
constexpr int MAX_TEXT_PIXELS = 240;

// Clamps before scaling, so out-of-range colours saturate instead of wrapping round in the byte:
// 1.3 gives 255, -0.2 gives 0, and 0.5 gives 127.5, rounded to 128.
Uint8 to_byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color to_sdl(Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }

// TTF and IMG are set up with the first window and closed with the last.
int sdl_counter = 0;

}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return make_error(std::string("no video: ") + SDL_GetError());
    // Counted before the window object exists, because its destructor always counts down. From
    // there on an early error return destroys the half-built window, and that undoes both this
    // count and the video subsystem. Failing to start TTF is only logged: the window still opens.
    if (sdl_counter++ == 0) {
        if (TTF_Init() != 0) log(std::string("no text: ") + TTF_GetError());
        IMG_Init(IMG_INIT_PNG);
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->m_options = options;
    // With both hints off SDL does not synthesise mouse events from touches or touches from the
    // mouse. Otherwise one finger could arrive twice, as pointer 0 and as its own finger id.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Read by SDL when a texture is created, so it has to be set before the atlases make theirs.
    // The text atlas then picks nearest sampling for its own texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
#ifdef SDL_HINT_IME_SUPPORT_EXTENDED_TEXT
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
#endif
    w->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->m_window) return make_error(std::string("no window: ") + SDL_GetError());
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->m_renderer = SDL_CreateRenderer(w->m_window, -1, flags);
    if (!w->m_renderer) w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->m_renderer) return make_error(std::string("no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(w->m_renderer, SDL_BLENDMODE_BLEND);
    w->m_atlas = std::make_unique<TextAtlas>(w->m_renderer, options.font_file, options.fallback_fonts);
    // Quads already queued hold texture coordinates of the old places. They must be drawn before
    // the atlas is wiped, or they would show whatever is packed there next. The raw pointer stays
    // valid because the window owns the atlas and destroys it in its own destructor.
    w->m_atlas->set_before_reset([raw = w.get()] { raw->flush(); });
    std::filesystem::path sprites = options.assets_dir.empty() ? std::filesystem::path() : options.assets_dir / "sprites";
    w->m_pictures = std::make_unique<PictureAtlas>(w->m_renderer, sprites);
    w->m_pictures->set_before_reset([raw = w.get()] { raw->flush(); });
    // Events are pumped before the first draw, so the view must already match the real output size
    // for presses to land correctly.
    w->update_view();
    // SDL starts with text input on; it stays off until a text field takes the keyboard.
    SDL_StopTextInput();
    return w;
}

SdlWindow::~SdlWindow() {
    // The order matters: textures belong to the renderer and the renderer to the window, so they
    // go in reverse order of creation. The text atlas also closes its fonts here, which has to
    // happen before TTF_Quit. The null checks cover a window whose opening stopped halfway.
    m_pictures.reset();
    m_atlas.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (--sdl_counter == 0) {
        IMG_Quit();
        TTF_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::update_view() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    // An output without area keeps the previous view, so the scale never becomes zero.
    if (w <= 0 || h <= 0) return;
    // The largest 16:9 rectangle that fits, centred; the rest is letterbox.
    if (w * 9 > h * 16) {
        m_view.h = h;
        m_view.w = h * 16 / 9;
    } else {
        m_view.w = w;
        m_view.h = w * 9 / 16;
    }
    m_view.x = (w - m_view.w) / 2;
    m_view.y = (h - m_view.h) / 2;
    m_pixels_per_unit = static_cast<float>(m_view.w) / Input::VIEW_WIDTH;
}

// ---- input ----

bool SdlWindow::to_view(float wx, float wy, float& vx, float& vy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
    // Mouse positions come in window units, which on a high-DPI display differ from output pixels.
    // For a 1280x720 window with a 2560x1440 output, a press at (640, 180) becomes pixel (1280,
    // 360), then view position (1280, 1080) after y is turned to count from the bottom. The
    // results are written even when the point lies outside the view, and pointer_move relies on
    // that.
    float px = wx * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    float py = wy * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
    vx = px - static_cast<float>(m_view.x);
    vy = static_cast<float>(m_view.h) - (py - static_cast<float>(m_view.y));
    return vx >= 0 && vy >= 0 && vx <= static_cast<float>(m_view.w) && vy <= static_cast<float>(m_view.h);
}

void SdlWindow::pointer_down(int id, float wx, float wy) {
    float x = 0, y = 0;
    if (!to_view(wx, wy, x, y)) return;  // a press on the letterbox touches nothing
    Pointer p;
    p.x = x, p.y = y, p.began = true;
    m_pointers[id] = p;
}

void SdlWindow::pointer_move(int id, float wx, float wy) {
    auto it = m_pointers.find(id);
    // Mouse motion without a button held, and drags that began on the letterbox, have no entry and
    // are ignored.
    if (it == m_pointers.end()) return;
    float x = 0, y = 0;
    // The result is ignored on purpose of tracking: a drag that began inside goes on outside the
    // view, with coordinates below zero or beyond the view's size. Movement adds up over several
    // events until feed_touches hands it over.
    to_view(wx, wy, x, y);
    it->second.dx += x - it->second.x;
    it->second.dy += y - it->second.y;
    it->second.x = x, it->second.y = y;
    it->second.moved = true;
}

void SdlWindow::pointer_up(int id) {
    auto it = m_pointers.find(id);
    // Only marked here; feed_touches removes the entry after the world has seen the Ended phase.
    if (it != m_pointers.end()) it->second.ended = true;
}

void SdlWindow::feed_touches(World& world) {
    Input& in = world.input();
    in.set_screen_size(static_cast<float>(m_view.w), static_cast<float>(m_view.h));
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        Pointer& p = it->second;
        Touch t;
        t.id = it->first;
        t.x = p.x, t.y = p.y, t.dx = p.dx, t.dy = p.dy;
        // A press and release within one frame: began now, ended on the next frame.
        t.phase = p.began ? TouchPhase::Began : p.ended ? TouchPhase::Ended : p.moved ? TouchPhase::Moved
                                                                                  : TouchPhase::Stationary;
        in.add_touch(t);
        // Must be worked out before began is cleared. For a tap within one frame, began is still
        // set, so the entry survives; ended stays set, and the next frame reports Ended and erases
        // it.
        bool gone = p.ended && !p.began;
        p.began = false, p.moved = false, p.dx = 0, p.dy = 0;
        it = gone ? m_pointers.erase(it) : std::next(it);
    }
}

bool SdlWindow::pump_events(World& world) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop carries on after a quit, so the rest of the queue still reaches the world
            // before false is returned.
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    world.input().press_back();
                // Editing keys count only for a text field that has the keyboard; a held
                // Backspace repeats.
                if (SDL_IsTextInputActive() && e.key.keysym.sym == SDLK_BACKSPACE) world.input().press_backspace();
                if (SDL_IsTextInputActive() && !e.key.repeat &&
                    (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    world.input().press_enter();
                break;
            case SDL_TEXTINPUT:
                world.input().type_text(e.text.text);
                // Committed text replaces the composition that led to it, so the unfinished text
                // is cleared.
                world.input().set_composition({});
                break;
            case SDL_TEXTEDITING:
                world.input().set_composition(e.edit.text);
                break;
#if SDL_VERSION_ATLEAST(2, 0, 22)
            case SDL_TEXTEDITING_EXT:
                // A composition too long for SDL_TEXTEDITING's buffer.
                world.input().set_composition(e.editExt.text ? e.editExt.text : "");
                // SDL allocates this text for the receiver of the event, who must free it, and
                // only after set_composition has read it.
                SDL_free(e.editExt.text);
                break;
#endif
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    pointer_down(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointer_move(0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) pointer_up(0);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(m_window, &ww, &wh);
                // Finger positions are fractions of the window, 0 to 1. Scaling them to window
                // units lets fingers and mouse share the same pointer methods.
                float wx = e.tfinger.x * static_cast<float>(ww), wy = e.tfinger.y * static_cast<float>(wh);
                // Ids start at 1 because the mouse is pointer 0; the mask keeps the wide SDL id
                // within an int.
                int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
                if (e.type == SDL_FINGERDOWN) pointer_down(id, wx, wy);
                else if (e.type == SDL_FINGERMOTION) pointer_move(id, wx, wy);
                else pointer_up(id);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: world.application_focus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: world.application_focus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag makes pause notices come in pairs. Restored and shown may both
                        // follow one minimise, and a window is also shown without having been
                        // minimised; only a real change reaches the world.
                        if (!m_minimised) world.application_pause(true);
                        m_minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (m_minimised) world.application_pause(false);
                        m_minimised = false;
                        break;
                    // Updated at once, so presses later in the same queue are measured against the
                    // new view.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: update_view(); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    feed_touches(world);
    sync_text_input(world);
    return open;
}

void SdlWindow::sync_text_input(World& world) {
    // The keyboard's text (and an input method's candidates) only while a field wants it.
    const bool wanted = world.input().text_focus() != nullptr;
    // SDL is called only when the wanted state changes, not on each frame.
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
        world.input().set_composition({});
    }
}

// ---- drawing ----

SDL_FRect SdlWindow::to_pixels(const DrawItem& item) const {
    float cx = static_cast<float>(m_view.x) + (item.center.x / Input::VIEW_WIDTH + 0.5f) * static_cast<float>(m_view.w);
    // World y points up and pixel y down, hence the subtraction. In a 720-pixel view 10 units
    // high, a centre at y = 2.5 lands 0.25 * 720 = 180 pixels below the view's top. Sizes use the
    // horizontal scale on both axes, so a square stays square.
    float cy = static_cast<float>(m_view.y) + (0.5f - item.center.y / Input::VIEW_HEIGHT) * static_cast<float>(m_view.h);
    float w = item.width * m_pixels_per_unit, h = item.height * m_pixels_per_unit;
    return {cx - w / 2, cy - h / 2, w, h};
}

void SdlWindow::use_texture(SDL_Texture* t) {
    // Call this before add_quad: the queued quads all draw with m_batch_texture, so a change of
    // texture has to send the old ones first. This also keeps the painting order.
    if (t != m_batch_texture) {
        flush();
        m_batch_texture = t;
    }
}

void SdlWindow::flush() {
    if (!m_indices.empty())
        SDL_RenderGeometry(m_renderer, m_batch_texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size()));
    // The batch texture is left as it is, so an atlas can trigger a flush in the middle of a frame
    // and later quads carry on with an empty batch.
    m_vertices.clear();
    m_indices.clear();
}

void SdlWindow::add_quad(const SDL_FRect& d, const SDL_FRect& uv, SDL_Color c, bool flip_x) {
    // Mirroring swaps only the texture's left and right edges; the rectangle on screen stays put.
    float u0 = flip_x ? uv.x + uv.w : uv.x, u1 = flip_x ? uv.x : uv.x + uv.w;
    int base = static_cast<int>(m_vertices.size());
    m_vertices.push_back({{d.x, d.y}, c, {u0, uv.y}});
    m_vertices.push_back({{d.x + d.w, d.y}, c, {u1, uv.y}});
    m_vertices.push_back({{d.x + d.w, d.y + d.h}, c, {u1, uv.y + uv.h}});
    m_vertices.push_back({{d.x, d.y + d.h}, c, {u0, uv.y + uv.h}});
    // Two triangles share the corners 0 and 2. Indices count from the start of the batch, so the
    // second quad uses 4 to 7.
    for (int k : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + k);
}

void SdlWindow::add_shape(const SDL_FRect& dst, SDL_Color color) {
    if (!m_atlas->ok()) {  // no atlas: plain rectangles, one call each
        // Direct fills bypass the batch, so anything queued must be drawn first to stay
        // underneath.
        flush();
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &dst);
        return;
    }
    use_texture(m_atlas->texture());
    SDL_FPoint w = m_atlas->white_uv();
    // A texture rectangle of no size makes all four corners sample the same white point, which
    // leaves just the vertex colour.
    add_quad(dst, {w.x, w.y, 0, 0}, color);
}

void SdlWindow::add_text(const TextAtlas::Line& l, float x, float y, float scale, SDL_Color color) {
    if (l.blank) return;
    use_texture(m_atlas->texture());
    // The atlas holds only the inked part of a line, so its offset within the line box is added
    // back, scaled like the glyphs.
    add_quad({x + l.offset_x * scale, y + l.offset_y * scale, l.width * scale, l.height * scale}, l.uv, color);
}

void SdlWindow::draw_name_on(const SDL_FRect& box, const std::string& name, Color under) {
    if (box.h < 12 || box.w < 16) return;
    // The text takes about a third of the box height within 9 to 16 pixels: a box 40 high gets 12.
    int px = static_cast<int>(std::clamp(box.h * 0.3f, 9.0f, 16.0f));
    const TextAtlas::Line* l = m_atlas->line(name, px);
    if (!l) return;
    float fit = std::min(1.0f, (box.w - 4) / std::max(l->line_width, 1.0f));
    // Weighted brightness of the rectangle decides the contrast: dark letters on a light colour,
    // light letters on a dark one.
    bool light = 0.299f * under.r + 0.587f * under.g + 0.114f * under.b > 0.55f;
    Uint8 v = light ? 20 : 235;
    add_text(*l, box.x + (box.w - l->line_width * fit) / 2, box.y + (box.h - l->line_height * fit) / 2, fit,
             SDL_Color{v, v, v, to_byte(under.a)});
}

void SdlWindow::draw_sprite(const DrawItem& item) {
    SDL_FRect box = to_pixels(item);
    SDL_FRect dst = box;
    float fill = item.fill;
    if (fill <= 0) return;
    if (item.fill_vertical) {
        // Pixel y grows downwards, so the top edge moves to keep the bottom part: a box 100 high
        // at fill 0.25 starts 75 lower and is 25 high.
        dst.y += dst.h * (1 - fill);
        dst.h *= fill;
    } else {
        // A mirrored sprite keeps its right end: at 200 wide and fill 0.25 it starts 150 further
        // right and is 50 wide. The picture's left quarter, mirrored, lands there.
        if (item.flip_x) dst.x += dst.w * (1 - fill);
        dst.w *= fill;
    }
    // Looked up at the full box size, not the filled part, so a bar that fills or drains keeps
    // asking for the same size.
    if (const PictureAtlas::Place* pic = m_pictures->find(item.name, box.w, box.h)) {
        // Texture coordinates of the part shown: the left (or bottom) `fill` of the picture.
        SDL_FRect uv = pic->uv;
        if (item.fill_vertical) uv.y += uv.h * (1 - fill), uv.h *= fill;
        else uv.w *= fill;
        if (item.tint.a <= 0) return;
        // A picture keeps its own colours: the sprite's colour is its rectangle's look, and only
        // its alpha (with fades) reaches the picture.
        use_texture(pic->texture);
        add_quad(dst, uv, SDL_Color{255, 255, 255, to_byte(item.tint.a)}, item.flip_x);
        return;
    }
    if (item.color.a <= 0) return;
    add_shape(dst, to_sdl(item.color));
    if (m_options.show_picture_names) draw_name_on(box, item.name, item.color);
}

void SdlWindow::draw_text(const DrawItem& item) {
    if (item.color.a <= 0) return;
    int px = std::clamp(static_cast<int>(std::lround(item.height * m_pixels_per_unit)), MIN_TEXT_PIXELS, MAX_TEXT_PIXELS);
    const TextAtlas::Line* l = m_atlas->line(item.name, px);
    if (!l) return;
    // A line wider than its label allows is rendered again at the size that fits; below the
    // smallest size it is scaled down.
    const float max_w = item.width * m_pixels_per_unit;
    if (max_w > 0 && l->line_width > max_w) {
        const int smaller = std::max(MIN_TEXT_PIXELS, static_cast<int>(px * max_w / l->line_width));
        if (smaller < px) l = m_atlas->line(item.name, px = smaller);
        if (!l) return;
    }
    // Still needed after the second rendering: glyph widths do not shrink in exact proportion, and
    // the size may have stopped at the minimum.
    const float fit = max_w > 0 && l->line_width > max_w ? max_w / l->line_width : 1.0f;
    SDL_FRect at = to_pixels(item);  // the height one line
    const float anchor = at.x + at.w / 2;
    float w = l->line_width * fit;
    // The item's centre is the anchor, not the middle of the label: left-aligned text starts there
    // and right-aligned text ends there. With the anchor at 400 and a width of 100, x is 400, 350
    // or 300 for left, centre and right.
    float x = item.align == TextAlign::Left ? anchor : item.align == TextAlign::Right ? anchor - w : anchor - w / 2;
    add_text(*l, x, at.y + at.h / 2 - l->line_height * fit / 2, fit, to_sdl(item.color));
}

void SdlWindow::draw_particles(const DrawItem& item, double time) {
    SDL_FRect box = to_pixels(item);
    float dot = std::max(2.0f, 0.1f * m_pixels_per_unit);
    for (int i = 0; i < item.count; ++i) {
        // Fixed places per glint, each twinkling at its own pace.
        uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
        // Both coordinates come from different digits of one hash, so places need no stored state
        // and do not jump between frames. For i = 1 the hash is 2654435761, giving u = 0.761 and v
        // = 0.435.
        float u = static_cast<float>(h % 1000u) / 1000.0f, v = static_cast<float>((h / 1000u) % 1000u) / 1000.0f;
        float twinkle = 0.5f + 0.5f * std::sin(static_cast<float>(time) * (3.0f + static_cast<float>(i % 5)) + static_cast<float>(i));
        Color c = item.color;
        c.a *= twinkle;
        add_shape({box.x + u * box.w - dot / 2, box.y + v * box.h - dot / 2, dot, dot}, to_sdl(c));
    }
}

void SdlWindow::draw(const DrawList& list) {
    update_view();
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(m_renderer, &out_w, &out_h);
    bool letterboxed = m_view.w != out_w || m_view.h != out_h;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // With letterboxing the whole output is cleared to black and the view filled afterwards;
    // without it the clear alone paints the background and saves that fill.
    SDL_Color first = letterboxed ? LETTERBOX : BACKGROUND;
    SDL_SetRenderDrawColor(m_renderer, first.r, first.g, first.b, first.a);
    SDL_RenderClear(m_renderer);
    // Keeps items that reach past the view's edge off the letterbox.
    SDL_RenderSetClipRect(m_renderer, &m_view);
    if (letterboxed) {  // opaque: no blending needed
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
        SDL_RenderFillRect(m_renderer, &m_view);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    }
    for (const DrawItem& item : list.items()) {
        switch (item.kind) {
            case DrawKind::Sprite: draw_sprite(item); break;
            case DrawKind::Text: draw_text(item); break;
            case DrawKind::Particles: draw_particles(item, list.time()); break;
        }
    }
    // Sends the last batch; without it those quads would wait in the vectors and miss this frame.
    flush();
}

void SdlWindow::present() { SDL_RenderPresent(m_renderer); }

Result<void> SdlWindow::save_screenshot(const std::filesystem::path& png_file) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    // The surface has the output's pixel size and the same format the pixels are read in, so the
    // rows can be copied straight in. It is freed on each path after this check.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return make_error(std::string("no surface: ") + SDL_GetError());
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return make_error(std::string("frame not read: ") + SDL_GetError());
    }
    int r = IMG_SavePNG(s, png_file.string().c_str());
    SDL_FreeSurface(s);
    if (r != 0) return make_error("screenshot not saved to " + png_file.string() + ": " + IMG_GetError());
    return {};
}

}  // namespace engine
