// The title banner: three centred lines of metallic lettering on black. The program shows the
// picture kept in assets/banner.png, which mindwell-banner paints with this code.
#pragma once

#include <QImage>

namespace mindwell {

inline constexpr int kBannerWidth = 517;
inline constexpr int kBannerHeight = 149;

QImage PaintBanner();

}  // namespace mindwell
