/*
 * Tries each text component at the drawing scale of every requested window size and collects a
 * line for each combination that does not fit.
 */
#include "platform/app/text_fit_check.h"

#include <cmath>
#include <sstream>

#include "platform/app/application.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/locale/translations.h"
#include "platform/render/graphics.h"
#include "platform/render/viewport.h"
#include "platform/ui/text.h"

namespace engine {

std::string DescribeOverflowingTexts(Application& app, const std::vector<Vec2>& windowSizes) {
    std::ostringstream out;
    TextRasterizer& rasterizer = app.GetGraphics().Text();
    const std::string& language = app.GetTranslations().Language();
    app.GetWorld().ForEachObject([&](SceneObject& o, int) {
        // Objects without a text component are skipped. Sizes are the inner loop, so one object's
        // lines stay together, in the order the sizes were given.
        const Text* text = o.GetComponent<Text>();
        if (!text) return;
        for (const Vec2 size : windowSizes) {
            if (text->Fit(rasterizer, Viewport::Fit(size.x, size.y).scale).fits) continue;
            // A text with nothing to show prints as empty quotes, and sizes are rounded to whole
            // numbers.
            out << "overflow: " << PathOf(o) << " \"" << text->InspectText().value_or("") << "\" language " << language
                << " at " << std::lround(size.x) << 'x' << std::lround(size.y) << '\n';
        }
    });
    return out.str();
}

}  // namespace engine
