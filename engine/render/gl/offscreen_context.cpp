/*
 * Gets an OpenGL ES context for drawing without any window. The constructor opens a display, then
 * creates the context and makes it current with no surface, so drawing has to go into framebuffer
 * objects. A failure at either step ends in an Error.
 */
#include "engine/render/gl/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/error.h"

namespace engine::gl {
namespace {

EGLDisplay OpenDisplay() {
    const EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // An initialise call on a display that could not be had fails too, so this one test covers
    // both cases.
    if (eglInitialize(surfaceless, nullptr, nullptr)) return surfaceless;
    const EGLDisplay usual = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (eglInitialize(usual, nullptr, nullptr)) return usual;
    throw Error("cannot draw without a window: no EGL driver answers");
}

}  // namespace

OffscreenContext::OffscreenContext() : display_(OpenDisplay()) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw Error("cannot draw without a window: the driver offers no OpenGL ES 3.0 (EGL error {:#x})",
                    eglGetError());
    }
}

// The display stays open: it belongs to the whole process, and loading its driver again is slow.
OffscreenContext::~OffscreenContext() {
    // Let go first, because EGL puts off destroying a context while it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace engine::gl
