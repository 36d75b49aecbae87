// The main window's panel area as the rules see it: whether the star chart is plotted, whether
// the shields panel is selected, and the rule that the shields panel covers the chart while it
// is. The window's toggles change it; setup and the view refresh are handed this part alone.
#pragma once

namespace screens {

class PanelArea {
 public:
  virtual ~PanelArea() = default;

  // The rule every view refresh applies first: while the shields panel is selected, the chart
  // gives way to it.
  virtual void applyShieldsRule() = 0;

  // The chart is plotted; the shields panel is selected.
  bool ChartOn = true;
  bool ShieldsShown = false;
};

}  // namespace screens
