/*
 * Shows the current level's row with its ticks and passes the start button on to the map
 * controller. Level and step are read from the progress manager each time the panel is shown, and
 * nothing is cached between openings.
 */
#include "progress/map/MapLiuChengDisplay.h"

#include "engine/core/Log.h"
#include "foundation/objects/GameObjectTools.h"
#include "progress/map/MapCtrl.h"
#include "progress/map/MapLiuChengItem.h"
#include "progress/player/TotalGameManager.h"
#include "ui/views/ViewItemDisplay.h"

void MapLiuChengDisplay::Reflect(engine::TypeBuilder<MapLiuChengDisplay>& t) {
    t.Method("Show", &MapLiuChengDisplay::Show)
        .Method("Play", &MapLiuChengDisplay::Play)
        .Method("Hide", &MapLiuChengDisplay::Hide)
        .Method("Finish", &MapLiuChengDisplay::Finish);
}

void MapLiuChengDisplay::Start() {
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &MapLiuChengDisplay::Hide));
    if (engine::Button* b = startBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &MapLiuChengDisplay::StartDuePlace));
}

void MapLiuChengDisplay::StartDuePlace() { MapCtrl::Instance()->NextStep(); }

// Play runs on each opening, so the ticks match the step at that moment.
void MapLiuChengDisplay::Show() {
    if (ViewItemDisplay* v = BlackBG.Get()) v->Show();
    if (ViewItemDisplay* v = content.Get()) v->Show();
    Play();
}

void MapLiuChengDisplay::Play() {
    const TotalGameManager* progress = TotalGameManager::Instance();
    if (!progress) {
        engine::Log::Error("MapLiuChengDisplay: no TotalGameManager in the scene; the rows are left as they are");
        return;
    }
    // At level 3 only the row at index 2 is active. An empty entry is skipped but keeps its index,
    // so later rows still match their levels. When the level has no row, as with 16 and fifteen
    // rows, all of them are switched off.
    for (size_t i = 0; i < itemArray.size(); ++i) {
        MapLiuChengItem* row = itemArray[i].Get();
        if (!row) continue;
        const bool current = static_cast<int>(i) + 1 == progress->level;
        GameObjectTools::SetActive(row, current);
        if (current) row->ShowDuiHao(progress->step);
    }
}

void MapLiuChengDisplay::Hide() {
    if (ViewItemDisplay* v = BlackBG.Get()) v->Hide();
    if (ViewItemDisplay* v = content.Get()) v->Hide();
}

void MapLiuChengDisplay::Finish() { finEvent.Invoke(); }
