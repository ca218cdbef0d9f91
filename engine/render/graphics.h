#pragma once

#include <functional>

#include "engine/render/bitmap.h"

namespace engine {

class Overlay;

/// What the last drawn frame cost.
struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws the cameras and the overlay. It starts on a null device, where a frame costs nothing. Drawing only reads
/// the scene, so a run plays out the same whether or not anybody looks.
class Graphics {
public:
    /// Draws from now on with the OpenGL ES 3.0 context that is current on this thread, which needs no depth buffer.
    static void UseCurrentContext();
    /// Draws from now on with a context of its own and no window. Throws Error when the system has none to give.
    static void UseOffscreenContext();
    /// Back to the null device. Call it before a window's context is destroyed.
    static void ReleaseContext();

    /// Draws one frame of that size in pixels; the window's owner then swaps.
    static void DrawFrame(int width, int height);
    /// Draws one frame and reads it back. On the null device it makes an offscreen context for the purpose, and keeps
    /// it for the next.
    static Bitmap Capture(int width, int height);
    /// As Capture, but on the null device the frame is drawn in a short-lived copy of the process, at the cost of
    /// starting the driver each time. A software driver keeps its own copy of every texture, mesh and target that it
    /// draws, with its shader compiler, some 200 MB for the city: they leave with the copy, and the game's memory stays
    /// as it was. Nothing else differs, the frame's figures included.
    static Bitmap CaptureApart(int width, int height);

    /// Names who fills the overlay; it is asked once for every frame that is really drawn.
    static void SetOverlaySource(std::function<void(Overlay&)> source);

    static FrameStats LastFrame();
};

}  // namespace engine
