// The key decoder with timing. The input is a script of steps; each step is
// one control byte c and then (c >> 5) bytes read from the terminal:
// the clock first advances by (c & 15) ms, times 16 when bit 4 is set, then
// those bytes are fed, or with none the decoder is only ticked.
//
// Checked: every key is a PC key (codes 0..255, an unmappable character
// carries no key); the wait the decoder asks for never exceeds its timeout;
// once the timeout has passed after the last step nothing is left pending;
// and when no pause in the script reached the timeout, the keys are the
// same as those of all bytes read at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "platform/key_decoder.hpp"

namespace {

using fd::KeyDecoder;
using fd::KeyEvent;

void checkKeys(const std::vector<KeyEvent>& keys) {
    for (const KeyEvent& k : keys) {
        if (k.unmappable && !(k.key == fd::PcKey{})) fd::fuzz::finding("unmappable with a key");
        if (k.key.code < 0 || k.key.code > 255)
            fd::fuzz::finding("key code " + std::to_string(k.key.code));
    }
}

void checkWait(const KeyDecoder& d, long long now) {
    const int wait = d.msUntilTimeout(now);
    if (wait < -1 || wait > KeyDecoder::ESC_TIMEOUT_MS)
        fd::fuzz::finding("wait of " + std::to_string(wait) + " ms");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeyDecoder d;
    std::vector<KeyEvent> keys;
    std::string all;
    long long now = 0, lastBytes = 0;
    bool paused = false;  // some step came ESC_TIMEOUT_MS or more after the last bytes
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t c = data[at++];
        now += (c & 15) * ((c & 16) ? 16 : 1);
        std::size_t n = c >> 5;
        if (n > size - at) n = size - at;
        const std::string bytes(reinterpret_cast<const char*>(data + at), n);
        at += n;
        if (now - lastBytes >= KeyDecoder::ESC_TIMEOUT_MS) paused = true;
        if (bytes.empty()) {
            d.tick(now, keys);
        } else {
            d.feed(bytes, now, keys);
            all += bytes;
            lastBytes = now;
        }
        checkWait(d, now);
    }
    now += KeyDecoder::ESC_TIMEOUT_MS;
    d.tick(now, keys);
    if (d.msUntilTimeout(now) != -1) fd::fuzz::finding("input left pending after the timeout");
    checkKeys(keys);

    if (!paused) {
        KeyDecoder once;
        std::vector<KeyEvent> onceKeys;
        once.feed(all, 0, onceKeys);
        once.tick(KeyDecoder::ESC_TIMEOUT_MS, onceKeys);
        if (onceKeys != keys) fd::fuzz::finding("keys differ when the bytes come in pieces");
    }
    return 0;
}
