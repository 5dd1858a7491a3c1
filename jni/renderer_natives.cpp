// The natives of the host's renderer class "com/orvanta/tumblekin/TumblekinRenderer" (static
// methods; jni/README.md gives their Java declarations): the paths, the start entry with the
// surface size, one frame, touches, the back key, pause and resume. The host calls them all on
// its rendering thread, which is the game's only thread.

#include <jni.h>

#include <algorithm>
#include <vector>

#include "Classes/shell/start_entry.h"
#include "engine/touch_dispatcher.h"
#include "jni/process.h"
#include "jni/surface.h"

namespace {

using tumblekin::jni::engineFor;

// The touches of one phase: ids and view coordinates (surface pixels, origin top left) in three
// arrays of the same length; extra elements of a longer array are ignored.
void dispatchTouches(JNIEnv* env, engine::TouchPhase phase, jintArray ids, jfloatArray xs,
                     jfloatArray ys, const char* entry) {
    engine::Engine* e = engineFor(entry);
    if (e == nullptr || ids == nullptr || xs == nullptr || ys == nullptr)
        return;
    jsize count =
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<jint> id(count);
    std::vector<jfloat> x(count), y(count);
    env->GetIntArrayRegion(ids, 0, count, id.data());
    env->GetFloatArrayRegion(xs, 0, count, x.data());
    env->GetFloatArrayRegion(ys, 0, count, y.data());
    std::vector<engine::TouchDispatcher::Point> points;
    points.reserve(count);
    for (jsize i = 0; i < count; ++i)
        points.push_back({id[i], {x[i], y[i]}});
    if (!points.empty())
        e->touches().dispatch(phase, points);
}

}  // namespace

extern "C" {

// Made first, once per process: where the assets and the writable files are, the analytics
// tracking id ("" when none) and the two-letter device language.
JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeSetPaths(
    JNIEnv* env, jclass, jstring assets, jstring writable, jstring trackingId, jstring language) {
    using tumblekin::jni::utf8;
    tumblekin::jni::makeEngine(
        {utf8(env, assets), utf8(env, writable), utf8(env, trackingId), utf8(env, language)});
}

// Each time the rendering surface is created, with its size in pixels.
JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeInit(JNIEnv*, jclass,
                                                                               jint width,
                                                                               jint height) {
    engine::Engine& e = tumblekin::jni::ensureEngine();
    // The renderer first: the splash's labels are measured with its fonts as they are built.
    tumblekin::jni::attachSurface(e, width, height);
    tumblekin::startEntry(width, height, tumblekin::jni::process().launch);
}

// The steps the seconds since the previous frame hold (the director's clock: at most five, a
// longer stall dropped), then the frame drawn into the surface; the host swaps the buffers
// afterwards.
JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeRender(JNIEnv*, jclass,
                                                                                 jfloat seconds) {
    engine::Engine* e = engineFor("nativeRender");
    if (e == nullptr || !e->director().hasView())
        return;
    e->director().advance(seconds);
    e->director().drawScene();
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeTouchesBegin(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    dispatchTouches(env, engine::TouchPhase::Began, ids, xs, ys, "nativeTouchesBegin");
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeTouchesMove(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    dispatchTouches(env, engine::TouchPhase::Moved, ids, xs, ys, "nativeTouchesMove");
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeTouchesEnd(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    dispatchTouches(env, engine::TouchPhase::Ended, ids, xs, ys, "nativeTouchesEnd");
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeTouchesCancel(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    dispatchTouches(env, engine::TouchPhase::Cancelled, ids, xs, ys, "nativeTouchesCancel");
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeBackKey(JNIEnv*, jclass) {
    if (engine::Engine* e = engineFor("nativeBackKey"))
        e->keys().back();
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (engineFor("nativeOnPause") != nullptr)
        tumblekin::enterBackground();
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_TumblekinRenderer_nativeOnResume(JNIEnv*,
                                                                                   jclass) {
    if (engineFor("nativeOnResume") != nullptr)
        tumblekin::enterForeground();
}

}  // extern "C"
