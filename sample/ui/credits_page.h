#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// The menu's credits: a page that lists the radio's music, which scrolls. Returns the page.
Object& AddCreditsPage(Object& canvas);

}  // namespace sample::ui
