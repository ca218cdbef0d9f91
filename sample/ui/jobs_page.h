#pragma once

namespace sample::ui {

/// The side jobs' table, and their rows on the top bar's page.
void AddJobsPage();

}  // namespace sample::ui
