#pragma once
// Page 2 of the home screen: the journey map, a vertical list of level
// milestones with the highest at the top and a marker where the player
// stands. The rows come from the fixed milestones and, beyond them, the
// repeating ones every 10 levels, until a row lies 100 levels above the
// player.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "meta/journey/JourneyItemData.h"

namespace eng {
class ComponentFields;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace eng
class JourneySVController;

class JourneyPage : public eng::Component {
  public:
    const char* TypeName() const override { return "JourneyPage"; }
    static constexpr int kMaxRows = 10000;
    static constexpr int kRepeatStep = 10;
    static constexpr int kAheadLevels = 100;

    ~JourneyPage() override;
    static JourneyPage* Instance() { return sInstance; }
    static const std::vector<JourneyItemData>& dataSource() { return sDataSource; }

    // Builds the rows for the current level, finds the marker's row and fills
    // the list one frame later.
    void Init();
    // On a page built ahead (asleep, never shown): the rows the list will
    // show once filled, so their pictures and labels are made before home
    // opens. The shared rows and the marker are left to the real page.
    // Returns the rows' cells.
    std::vector<eng::GameObject*> BuildAhead();
    // The marker's row calls this with its tag once it shows its progress;
    // only the first call per page places the marker.
    void UpdateMePosition(eng::RectTransform* tag);
    int meCellIndex() const { return _meCellIndex; }
    JourneySVController* svController() const { return _svController; }

    // The rows, highest target first. An empty repeating table ends the map
    // after the fixed milestones.
    static std::vector<JourneyItemData> BuildRows(const std::vector<JourneyItemConfig>& fixed,
                                                  const std::vector<JourneyItemConfig>& repeating,
                                                  int level);
    // The row that carries the marker, -1 when none does.
    static int CalculateMeCellIndex(const std::vector<JourneyItemData>& rows, int level);
    // The journey tab's red point: a passed reward row (not a background)
    // that is not claimed yet.
    static bool HasUnclaimedReward(const std::vector<JourneyItemData>& rows, int level,
                                   const std::function<bool(int target)>& claimed);

    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;

  private:
    void InitSV();
    // The list filled with the rows and scrolled to the player's level.
    void FillList(std::vector<JourneyItemData> rows, int level);

    JourneySVController* _svController = nullptr;
    eng::ScrollRect* _scrollRect = nullptr;
    eng::RectTransform* _rtMe = nullptr;
    eng::Text* _lbMeLevel = nullptr;
    int _meCellIndex = -1;
    bool _mePosInited = false;

    static inline JourneyPage* sInstance = nullptr;
    static inline std::vector<JourneyItemData> sDataSource;
};
