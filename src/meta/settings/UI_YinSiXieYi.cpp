/*
 * Loads one of two agreement texts and lays it out as a column of text rows. OnShow picks the
 * source, clears the old rows and starts the load; the callback parses the text with Paragraphs
 * and passes the result to AddRows, which stacks the rows and sizes the scroll content.
 */
#include "meta/settings/UI_YinSiXieYi.h"

#include <nlohmann/json.hpp>

#include "assets/SoundMgr.h"
#include "assets/TextAssets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PanelData.h"

namespace {
constexpr float kRowGap = 12;
}

UI_YinSiXieYi::Source UI_YinSiXieYi::SourceFor(int which) {
    if (which == 0) return {"隐私政策", kPrivacyPath};
    return {"用户协议", kAgreementPath};
}

std::optional<std::vector<std::string>> UI_YinSiXieYi::Paragraphs(const std::string& json) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which fails
    // the array test below.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& p : doc) {
        // One entry that is not a string rejects the whole text, so a partial agreement is never
        // shown. An empty array is valid and gives an empty list.
        if (!p.is_string()) return std::nullopt;
        out.push_back(p.get<std::string>());
    }
    return out;
}

void UI_YinSiXieYi::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    auto data = DataAs<PanelData<int>>();
    // Opened without a number, the viewer falls back to the privacy policy.
    const Source source = SourceFor(data ? data->value : 0);
    if (_lbTitle) _lbTitle->SetText(source.title);
    for (eng::GameObject* row : _rows) eng::Engine::Destroy(row);
    _rows.clear();
    // The load may finish after the panel is gone, so the callback holds a weak reference and
    // checks it first. If loading or parsing fails, the title stays with no rows under it.
    eng::Weak<UI_YinSiXieYi> self(this);
    TextAssets::LoadAsync(source.path, [self](std::optional<std::string> text) {
        if (!self || !text) return;
        if (auto paragraphs = Paragraphs(*text)) self.Get()->AddRows(*paragraphs);
    });
}

void UI_YinSiXieYi::AddRows(const std::vector<std::string>& paragraphs) {
    if (!_pfTextRow || !_rtContent) return;
    float y = 0;
    for (const std::string& p : paragraphs) {
        eng::GameObject* row = _pfTextRow->Instantiate(_rtContent);
        row->SetActive(true);
        // Recorded before the component check, so a row skipped there is still destroyed on the
        // next show.
        _rows.push_back(row);
        auto* rt = dynamic_cast<eng::RectTransform*>(row->transform());
        auto* text = row->GetComponent<eng::Text>();
        if (!rt || !text) continue;
        text->SetText(p);
        rt->SetAnchoredPosition({rt->anchoredPosition().x, -y});
        // Measured after SetText, since the height depends on the text. With heights 30 and 50,
        // the rows sit at 0 and -42, and the content becomes 104 high, including the gap after the
        // last row.
        const float h = text->preferredHeight();
        rt->SetSizeDelta({rt->sizeDelta().x, h});
        y += h + kRowGap;
    }
    _rtContent->SetSizeDelta({_rtContent->sizeDelta().x, y});
}

void UI_YinSiXieYi::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_YinSiXieYi::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTitle", &UI_YinSiXieYi::_lbTitle);
    f.Add("_rtContent", &UI_YinSiXieYi::_rtContent);
    f.Add("_pfTextRow", &UI_YinSiXieYi::_pfTextRow);
    f.Method("Btn_Close", &UI_YinSiXieYi::Btn_Close);
}
