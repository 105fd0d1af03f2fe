#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

#include "home/CycleScrollView.h"
#include "home/records/RPHomeBannerEntity.h"

// The banners of the home screens, as the feed's banner cell and the banner row show them: one picture
// page per banner in an endless carousel, and what a tapped banner opens.
namespace homebanners {

// The carousel advances every 3 s.
constexpr double kAdvanceInterval = 3.0;

// Three eighths of the screen's width.
double height();

// One picture page per banner, shown from the carousel's current page on; a tap on a page calls
// `onTap` with its index. The carousel belongs to its row, so `onTap` may refer to the row.
void fill(CycleScrollView &carousel, const std::vector<std::shared_ptr<RPHomeBannerEntity>> &banners,
          std::function<void(qint64 index)> onTap);

// What `banner` opens, by its type, pushed over `screen`: a web page, a product or a daily report (of
// articles, or of products), or nothing.
void open(platform::ViewController &screen, const RPHomeBannerEntity &banner);

}  // namespace homebanners
