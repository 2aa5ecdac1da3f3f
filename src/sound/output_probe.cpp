// The output device check on its own: the sound server asked directly, so the
// check at start-up maps libpulse alone, not Qt Multimedia and the codecs
// behind it. It must give the answer Qt's device list gives: the server's
// sinks, none when no server answers. It connects as Qt does (default
// server, no flags), so a server is started on demand exactly when Qt would.
#include <pulse/pulseaudio.h>

#include <chrono>
#include <type_traits>

#include "output_probe.h"

namespace {

struct SinkCount {
    int sinks = 0;
    bool done = false;
    bool failed = false;
};

void countSink(pa_context*, const pa_sink_info* info, int eol, void* data) {
    auto* count = static_cast<SinkCount*>(data);
    if (eol < 0) {
        count->failed = true;
    } else if (eol > 0) {
        count->done = true;
    } else if (info) {
        ++count->sinks;
    }
}

int countSinks(pa_mainloop* loop, pa_context* context, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    SinkCount count;
    pa_operation* listing = nullptr;
    int result = -1;
    while (true) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (!PA_CONTEXT_IS_GOOD(state)) break;
        if (state == PA_CONTEXT_READY && !listing) {
            listing = pa_context_get_sink_info_list(context, countSink, &count);
            if (!listing) break;
        }
        if (count.failed) break;
        if (count.done) {
            result = count.sinks;
            break;
        }
        // A server that hangs must not hang the window: the wait is bounded.
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        if (pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
            pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
            break;
    }
    if (listing) {
        pa_operation_cancel(listing);
        pa_operation_unref(listing);
    }
    return result;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int hourleaf_count_output_devices(int timeoutMs) {
    static_assert(std::is_same_v<decltype(&hourleaf_count_output_devices),
                                 hl::sound::CountOutputDevices>);
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return -1;
    int result = -1;
    if (pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Hourleaf Calculator")) {
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
            result = countSinks(loop, context, timeoutMs);
            pa_context_disconnect(context);
        }
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return result;
}
