/*
 * Runs HTTP transfers on curl's multi interface without a thread of its own. Send wraps a request
 * in a heap-allocated Transfer, configures an easy handle and files both in a map; bytes move when
 * Pump or Poll runs. Finish then takes completed transfers out of the map, fills in their
 * responses and calls back. The engine drives this through two per-frame systems and an idle
 * waiter, all holding a pointer to the client, so the destructor unhooks them before it releases
 * curl's handles.
 */
#include "engine/platform/HttpClient.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "engine/core/Engine.h"

namespace eng {

namespace {

// Replies larger than this are cut off as errors: nothing we fetch comes near it.
constexpr size_t kMaxReplyBytes = 64u << 20;

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// Called from HttpClient's constructor, so the global state finishes construction before the
// static client in Current() does. Statics are destroyed in reverse order, so curl's global
// cleanup runs after that client has released its handles.
void EnsureCurl() {
    static CurlGlobal global;
}

bool SameName(const std::string& a, const char* b) {
    size_t n = std::char_traits<char>::length(b);
    // The size check comes first because this form of std::equal reads b for as long as a lasts.
    // The casts matter because tolower is undefined for negative char values.
    return a.size() == n && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Loopback never goes through a proxy, whatever the environment says.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    // Setting CURLOPT_NOPROXY replaces curl's own reading of these variables, so their list is
    // appended here. The first non-empty one wins; the two are not merged.
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* v = std::getenv(name); v && *v) return list + "," + v;
    return list;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// Sets no content type: unless the caller adds that header, Start sends the request without one.
HttpRequest HttpRequest::Post(std::string url, std::string body) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    return r;
}

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SurfacePtr HttpResponse::DecodePicture() const {
    if (body.empty()) return nullptr;
    // The stream reads straight from body without a copy, so body must stay unchanged until
    // decoding ends. The 1 passed to IMG_Load_RW makes it close the stream, also when decoding
    // fails.
    SDL_RWops* rw = SDL_RWFromConstMem(body.data(), static_cast<int>(body.size()));
    return SurfacePtr(rw ? IMG_Load_RW(rw, 1) : nullptr);
}

struct HttpClient::Impl {
    // curl keeps raw pointers into this object (write target, error buffer, POST body), so it must
    // keep its address until the easy handle is cleaned up. That is why it lives behind a
    // unique_ptr.
    struct Transfer {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        HttpRequest request;
        HttpResponse response;
        Callback callback;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    CURLM* multi = nullptr;
    Engine* engine = nullptr;
    uint64_t system = 0;
    uint64_t settleSystem = 0;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    // Read once per client; later changes to the environment have no effect on it.
    std::string noProxy = NoProxyList();

    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        // A reply of exactly 67,108,864 bytes still passes; one byte more aborts. The flag lets
        // Finish tell this case from curl's general write error.
        if (t->response.body.size() + n > kMaxReplyBytes) {
            t->tooLarge = true;
            return 0;  // aborts the transfer
        }
        t->response.body.append(data, n);
        return n;
    }

    // Configures the handle and queues it; network work begins with the next Pump or Poll. The
    // reference r stays valid when t moves into the map, because the Transfer itself does not
    // move.
    void Start(std::unique_ptr<Transfer> t) {
        CURL* e = curl_easy_init();
        t->easy = e;
        const HttpRequest& r = t->request;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its time-outs, which would affect the whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_NOPROXY, noProxy.c_str());
        // Zero and negative values both select the default of 30. The limit covers the whole
        // transfer, redirects included, not a single read.
        int timeout = r.timeoutSeconds > 0 ? r.timeoutSeconds : kDefaultTimeoutSeconds;
        curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(timeout));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (r.method == HttpRequest::Method::Post) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The explicit size lets bodies with zero bytes go out whole; otherwise curl would
            // measure them with strlen. CURLOPT_POSTFIELDS does not copy, so the body must outlive
            // the transfer.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        }

        // The caller's headers, and curl's own defaults switched off.
        bool hasAccept = false, hasType = false;
        for (const auto& [name, value] : r.headers) {
            hasAccept |= SameName(name, "Accept");
            hasType |= SameName(name, "Content-Type");
            t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
        }
        // A name with a colon and no value tells curl to leave that header out. These entries are
        // added only when the caller gave none, or they could compete with the caller's own.
        if (!hasAccept) t->headers = curl_slist_append(t->headers, "Accept:");
        if (!hasType) t->headers = curl_slist_append(t->headers, "Content-Type:");
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

        curl_multi_add_handle(multi, e);
        transfers[e] = std::move(t);
    }

    // Detaches finished transfers, then calls back: a callback may send again.
    void Finish() {
        std::vector<std::unique_ptr<Transfer>> done;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            // The message belongs to curl and becomes invalid once its handle is removed, so the
            // result code is copied out before the cleanup below.
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = transfers.find(msg->easy_handle);
            if (it == transfers.end()) continue;
            auto t = std::move(it->second);
            transfers.erase(it);
            HttpResponse& res = t->response;
            // A failed transfer can still have a status, for example 200 when the time-out strikes
            // in mid-body, so success is decided from the curl code first.
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &res.status);
            CURLcode code = msg->data.result;
            if (code != CURLE_OK) {
                // The most specific text wins: our own size limit, then curl's detailed buffer,
                // then the generic text for the code.
                res.error = t->tooLarge   ? "reply too large"
                            : t->error[0] ? t->error
                                          : curl_easy_strerror(code);
            } else if (res.status >= 400) {
                res.error = "HTTP " + std::to_string(res.status);
            } else {
                res.ok = true;
            }
            // The order matters: the handle leaves the multi before it is cleaned up, and the
            // header list is freed last because the handle refers to it until then.
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
            curl_slist_free_all(t->headers);
            t->easy = nullptr;
            t->headers = nullptr;
            done.push_back(std::move(t));
        }
        // By now these transfers are out of the map, so inFlight() no longer counts them, and a
        // Send from a callback changes the map but not this vector.
        for (auto& t : done)
            if (t->callback) t->callback(t->response);
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    EnsureCurl();
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The client may outlive its engine, and another engine may have taken its place, so the
    // stored pointer is used only while it is still the current engine. Without the removal, the
    // registered lambdas would hold a dangling this.
    if (impl_->engine && Engine::Exists() && &Engine::Get() == impl_->engine) {
        impl_->engine->RemoveSystem(impl_->system);
        impl_->engine->RemoveSystem(impl_->settleSystem);
        impl_->engine->SetIdleWaiter(nullptr);
    }
    for (auto& [easy, t] : impl_->transfers) {
        curl_multi_remove_handle(impl_->multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(t->headers);
    }
    curl_multi_cleanup(impl_->multi);
}

void HttpClient::Send(HttpRequest request, Callback callback) {
    auto t = std::make_unique<Impl::Transfer>();
    t->request = std::move(request);
    t->callback = std::move(callback);
    impl_->Start(std::move(t));
}

std::shared_ptr<const HttpReply> HttpClient::Send(HttpRequest request) {
    auto reply = std::make_shared<HttpReply>();
    // The lambda shares ownership, so the reply survives even if the caller drops it. The response
    // is copied because the Transfer dies at the end of Finish.
    Send(std::move(request), [reply](const HttpResponse& r) {
        reply->response_ = r;
        reply->done_ = true;
    });
    return reply;
}

void HttpClient::Pump() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    impl_->Finish();
}

void HttpClient::Poll(int maxWaitMs) {
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    // Waits only while every transfer is still running. With 3 in the map and 2 running, one has
    // finished and its callback is due, so the wait is skipped. A negative wait is raised to 0, as
    // curl rejects it.
    if (running > 0 && static_cast<size_t>(running) == impl_->transfers.size())
        curl_multi_poll(impl_->multi, nullptr, 0, std::max(0, maxWaitMs), nullptr);
    Pump();
}

size_t HttpClient::inFlight() const {
    return impl_->transfers.size();
}

void HttpClient::AttachTo(Engine& engine) {
    impl_->engine = &engine;
    impl_->system = engine.AddSystem(Phase::Input, [this] { Pump(); });
    // Again after the frame's routines: a request made in this frame leaves
    // now, not after whatever the rest of the frame costs.
    impl_->settleSystem = engine.AddSystem(Phase::Settle, [this] { Pump(); });
    engine.SetIdleWaiter([this](double seconds) { IdleFor(seconds); });
}

void HttpClient::IdleFor(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // Rounds down to whole milliseconds, so the method may return just under 1 ms early: with
        // 0.4 ms left the count is 0. A zero or negative budget returns at once.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return;
        // Checked on each pass, since callbacks run inside Poll and may finish the last transfer
        // or start another. With nothing in flight, the rest of the time is simply slept.
        if (impl_->transfers.empty()) {
            std::this_thread::sleep_until(until);
            return;
        }
        Poll(static_cast<int>(left.count()));
    }
}

HttpClient& HttpClient::Current() {
    static HttpClient client;
    return client;
}

WaitAwaiter WaitReply(std::shared_ptr<const HttpReply> reply) {
    // A null reply counts as done, so the routine does not wait forever. The lambda holds its own
    // reference to the reply while the routine waits.
    return WaitUntilStored([reply = std::move(reply)] { return !reply || reply->done(); });
}

}  // namespace eng
