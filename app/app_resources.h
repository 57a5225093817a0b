#pragma once
// Pictures and icons of the program, by their resource numbers.
#include <QIcon>
#include <QPixmap>

namespace tolkara {

// Registers the compiled-in resources (needed once when the windows live in a library).
void InitAppResources();

// Icons 1001 (the frame) and 1002 (the child windows).
QIcon AppIcon(int id);
// The 20 x 20 toolbar pictures 11851, 11855 and 2009.
QIcon ToolbarIcon(int id);
// A picture drawn from an SVG resource at the given size.
QPixmap SvgPixmap(const QString& path, const QSize& size);

}  // namespace tolkara
