/*
 * Turns a path from a script expression into a display object, and one property of that object
 * into a Value. Every lookup goes through findObject, which reports absence as null; requireObject
 * turns that null into an ActionError. objectProperty picks between the two by property, so a
 * check may ask whether something exists without failing the command.
 */
#include "app/headless/display_probe.hpp"

#include <string>

#include "app/headless/action_error.hpp"
#include "runtime/text_field.hpp"

namespace headless {
namespace {

// The reference is borrowed from the object, so the caller must keep its DisplayPtr for as long as
// it uses the clip.
const rt::Clip& asClip(const rt::DisplayPtr& object, const Expr& expr) {
    const auto* clip = dynamic_cast<const rt::Clip*>(object.get());
    if (!clip) throw ActionError(expr.path + " is not a clip");
    return *clip;
}

}  // namespace

rt::DisplayPtr findObject(const rt::Runtime& runtime, std::string_view path) {
    rt::ClipPtr root = runtime.root();
    if (!root) return nullptr;
    // Compared before findPath, so a child of the root that is itself named "root" cannot be
    // reached by that bare path.
    if (path == "root") return root;
    rt::DisplayPtr found = root->findPath(path);
    // A destroyed object counts as absent, so `exists` reads false for it and requireObject
    // throws.
    if (found && found->destroyed()) return nullptr;
    return found;
}

rt::DisplayPtr requireObject(const rt::Runtime& runtime, std::string_view path) {
    rt::DisplayPtr object = findObject(runtime, path);
    if (!object) throw ActionError(std::string(path) + " does not name an object");
    return object;
}

Value objectProperty(const rt::Runtime& runtime, const Expr& expr) {
    if (expr.property == Property::Exists) return findObject(runtime, expr.path) != nullptr;
    if (expr.property == Property::OnScreen) {
        const rt::DisplayPtr object = findObject(runtime, expr.path);
        return object && object->onScreen();
    }
    const rt::DisplayPtr object = requireObject(runtime, expr.path);
    switch (expr.property) {
        case Property::Frame:
            return asClip(object, expr).currentFrame();
        case Property::Label:
            return asClip(object, expr).currentLabel();
        case Property::Visible:
            return object->visible();
        case Property::Index:
            return object->index();
        case Property::X:
            return object->x();
        case Property::Y:
            return object->y();
        case Property::ScaleX:
            return object->scaleX();
        case Property::ScaleY:
            return object->scaleY();
        case Property::Rotation:
            return object->rotation();
        case Property::Alpha:
            return object->alpha();
        case Property::Text: {
            const auto* field = dynamic_cast<const rt::TextField*>(object.get());
            if (!field) throw ActionError(expr.path + " is not a text field");
            return field->text();
        }
        // Exists and OnScreen have returned above; a property without a case leaves the switch and
        // throws.
        default:
            break;
    }
    throw ActionError(expr.source + " cannot be read");
}

}  // namespace headless
