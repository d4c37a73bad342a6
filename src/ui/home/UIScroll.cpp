/*
 * Shows a long list with a small pool of row objects. While scrolling, child k of the content
 * shows list position topIndex + k, and Reuse keeps this true by moving a row among its siblings
 * whenever it gets a new position. initScroll sets up the sizes and the pool that onScrollDrag
 * depends on, so it has to run first. SongScroll adds rows for tiles and the entry animation.
 */
#include "ui/home/UIScroll.h"

#include "engine/tween/Tween.h"

namespace ui {

using namespace engine;

namespace {
constexpr int kSpareRows = 5;
constexpr float kEndMargin = 100;
}  // namespace

void UIScrollItem::updateItem(int) { Log("base updateItem"); }

void UIScroll::Bind(Binder& bind) {
    bind.Field("songItem", songItem);
    bind.Field("content", content);
    bind.Field("viewRect", viewRect);
    bind.Field("scrollRect", scrollRect);
    bind.Field("spacing", spacing);
    bind.Field("viewSpacing", viewSpacing);
    bind.Action("onScrollDrag", this, &UIScroll::onScrollDrag);
}

void UIScroll::initScroll(const ScrollEntries& list, int listCount) {
    totalCount = listCount == 0 ? static_cast<int>(list.size()) : listCount;
    topIndex = 0;
    // Measures the first row, creating it if there is none yet, even for an empty list; the loop
    // further down then hides it.
    rowHeight = Row(0).Size().y;
    content->SetSize({content->Size().x, rowHeight * (totalCount + 1) + spacing.y * (totalCount - 1) + kEndMargin});
    const int rowsInView = static_cast<int>(std::ceil(viewRect->Size().y / (rowHeight + spacing.y)));
    // With a view of 1200 and a pitch of 220, 6 rows fit and 11 are kept, or fewer if the list is
    // shorter.
    maxItemActive = std::min(totalCount, rowsInView + kSpareRows);

    for (int i = 0; i < maxItemActive; ++i) {
        Object& row = Row(i);
        KillTweens(row, true);
        row.SetActive(true);
        row.Need<UIScrollItem>().init(i, list);
        Place(row, i);
    }
    for (int i = maxItemActive; i < content->ChildCount(); ++i) content->Child(i).SetActive(false);
    KillTweens(*content);
    scrollRect->ScrollToStart();
}

void UIScroll::onScrollDrag() {
    const float offset = content->AnchoredPosition().y, pitch = rowHeight + spacing.y;
    const int last = maxItemActive - 1;
    // Loops because one call may cover several rows: with a pitch of 220 and a gap of 20, an
    // offset of 500 takes topIndex from 0 to 2. The first condition keeps the bottom row within
    // the list.
    while (topIndex + maxItemActive < totalCount && offset > pitch * (topIndex + 1) - spacing.y / 2)
        Reuse(0, last, ++topIndex + last);
    while (topIndex > 0 && offset < pitch * topIndex + spacing.y / 2) Reuse(last, 0, --topIndex);
}

Object& UIScroll::Row(int child) {
    return child < content->ChildCount() ? content->Child(child) : songItem->Instantiate(content);
}

void UIScroll::Reuse(int fromChild, int toChild, int index) {
    Object& row = content->Child(fromChild);
    // A slide still running would go on moving the row after Place.
    KillTweens(row, true);
    row.Need<UIScrollItem>().updateItem(index);
    Place(row, index);
    row.SetSiblingIndex(toChild);
}

void UIScroll::Place(Object& row, int index) const {
    // Gives the row's centre, with Y falling downwards: height 200, gap 20 and top space 10 put
    // row 2 at -550.
    row.SetAnchoredPosition({0, -(viewSpacing.y + index * (rowHeight + spacing.y) + rowHeight / 2)});
}

void SongScroll::initScroll(const ScrollEntries& list, int) {
    // A tile after the first three songs, then one after every five that have another song behind them.
    const int songs = static_cast<int>(list.size());
    // Eight songs need 9 rows and nine need 11, as the second tile then has a song after it.
    UIScroll::initScroll(list, songs + 1 + std::max(songs - 4, 0) / 5);
    for (int i = 0; i < content->ChildCount(); ++i) SlideIn(content->Child(i), i * 0.05f);
}

void SongScroll::SlideIn(Object& row, float delay) {
    KillTweens(row, true);
    row.SetAnchoredPosition({800, row.AnchoredPosition().y});
    tween::AnchoredMove(row, tween::X, 0, 0.5f).SetEase(Ease::OutElastic).Delay(delay);
}

void SongScroll::OnEnable() { scrollRect->SetEnabled(true); }

}  // namespace ui
