#include "standin/ServiceTypes.h"

#include <openssl/rand.h>

#include <random>
#include <vector>

#include "engine/platform/Clock.h"

namespace standin {

int64_t ServiceContext::Now() const {
    return config.nowLocalMs ? config.nowLocalMs() : eng::WallClock::NowMs();
}

std::string RandomHex(int bytes) {
    std::vector<unsigned char> raw(static_cast<size_t>(bytes));
    if (RAND_bytes(raw.data(), bytes) != 1) {
        std::random_device rd;  // never expected; still unpredictable
        for (auto& b : raw) b = static_cast<unsigned char>(rd());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : raw) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace standin
