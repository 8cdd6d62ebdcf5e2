// buttonex_draw_bench [redraws]: microseconds per full redraw of an 81 x 25
// button with a caption and a 16 x 16 picture, for each visual state and
// for the highlighted picture (its silhouette), as the median of many
// single redraws. The target is well under a millisecond each. A last row
// redraws a small button with a 1000-point caption: well under a second.

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "buttonex/ButtonEx.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/WindowFonts.h"
#include "platform/toolkit/AmbientProperties.h"

#include "app/icons/calculator_button.xpm"

namespace velto {

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
  double median;
  double fastest;
  double slowest;
};

// Each sample is one redraw; a few warm-up redraws come first.
Figures Measure(int redraws, const std::function<void()>& redraw) {
  for (int i = 0; i < 50; ++i) redraw();
  std::vector<double> samples;
  samples.reserve(redraws);
  for (int i = 0; i < redraws; ++i) {
    const Clock::time_point start = Clock::now();
    redraw();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  return {samples[samples.size() / 2], samples.front(), samples.back()};
}

// A main-window button as loaded from stored settings, with a picture.
void Configure(ButtonEx& b) {
  b.InitProperties();
  b.SetAllowDefault(false);
  b.SetAllowFocus(false);
  b.SetFont(std::make_shared<StdFont>(QStringLiteral("Tahoma"), 8.25));
  b.SetHighlightColor(0x8000000D);
  b.SetCaption(QStringLiteral("&Split"));
  b.SetPicture(std::make_shared<StdPicture>(QImage(calculator_button), StdPicture::Bitmap));
  b.SetPictureDisabled(nullptr);
  b.SetPictureDown(nullptr);
  b.SetPictureFocus(nullptr);
  b.SetPictureOver(nullptr);
}

}  // namespace

}  // namespace velto

using namespace velto;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  LoadWindowFonts();
  ReplaceSysColorScheme(ClassicSysColorScheme());
  const int redraws = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;

  AmbientProperties host;
  ButtonEx button;
  button.SetAmbient(&host);
  button.resize(81, 25);
  Configure(button);

  std::printf("full redraw of an 81 x 25 button, caption and 16 x 16 picture (%d redraws)\n",
              redraws);
  std::printf("%-28s %10s %10s %10s\n", "case", "median us", "fastest", "slowest");
  const char* names[] = {"state 0 (pressed)", "state 1 (normal)", "state 2 (hot)",
                         "state 3 (disabled look)", "state 4 (focused)"};
  for (std::int32_t state = 0; state <= 4; ++state) {
    // The Value setter redraws in the state of its new value.
    const Figures f = Measure(redraws, [&] { button.SetValue(state); });
    std::printf("%-28s %10.1f %10.1f %10.1f\n", names[state], f.median, f.fastest, f.slowest);
  }
  button.SetHighlightPicture(true);
  for (std::int32_t state : {2, 0}) {
    const Figures f = Measure(redraws, [&] { button.SetValue(state); });
    std::printf("%-28s %10.1f %10.1f %10.1f\n",
                state == 2 ? "silhouette, hot" : "silhouette, pressed", f.median, f.fastest,
                f.slowest);
  }

  // The bound on a caption's cost: a 1000-point caption on a 25 x 19
  // button draws only what lands on the button. Target: well under a
  // second per redraw (it took minutes while the whole caption was drawn).
  ButtonEx small;
  small.SetAmbient(&host);
  small.resize(25, 19);
  small.InitProperties();
  small.SetFont(std::make_shared<StdFont>(QStringLiteral("Tahoma"), 1000));
  small.SetCaption(QStringLiteral("&Split"));
  const Figures huge = Measure(std::max(1, redraws / 100), [&] { small.SetValue(1); });
  std::printf("%-28s %10.1f %10.1f %10.1f\n", "1000-point caption, 25 x 19", huge.median,
              huge.fastest, huge.slowest);
  return 0;
}
