#include "ui/AccessKeyRun.h"

#include <algorithm>

namespace {

void StripMarkers(AccessKeyControl& control, const MarkerRemover& removeMarkers)
{
    std::wstring text = control.newText;
    if (removeMarkers(text) > 0)
        control.SetNewTextAndKey(text, {});
}

} // namespace

std::size_t MarkVisibleControls(AccessKeyControlList& controls)
{
    std::size_t visible = 0;
    for (AccessKeyControl& control : controls)
    {
        if (control.shown)
        {
            control.flags |= kAccessKeyVisible;
            ++visible;
        }
    }
    return visible;
}

std::size_t MarkControlsNeedingKeys(AccessKeyControlList& controls, const LabelFinder& findLabel,
                                    const MarkerRemover& removeMarkers)
{
    std::size_t count = 0;
    for (AccessKeyControl& control : controls)
    {
        const bool visible = (control.flags & kAccessKeyVisible) != 0;
        const int kind = control.kind;
        if (visible && (kind == kAccessKeyPushButton || kind == kAccessKeyCheckBox || kind == kAccessKeyRadioButton))
        {
            control.flags |= kAccessKeyNeedsKey;
            ++count;
        }
        else if (visible && IsLabelledAccessKeyKind(kind))
        {
            if (AccessKeyControl* label = findLabel(control))
            {
                label->flags |= kAccessKeyNeedsKey;
                ++count;
            }
        }
        else if (IsAccessKeyTextKind(kind))
        {
            // A hidden field's or an unknown window's "&" may be its content, not a marker.
            StripMarkers(control, removeMarkers);
        }
    }
    return count;
}

AccessKeyControl* FindControl(AccessKeyControlList& controls, AccessKeyWindow window)
{
    if (window == nullptr)
        return nullptr;
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [window](const AccessKeyControl& control) { return control.window == window; });
    return found != controls.end() ? &*found : nullptr;
}

AccessKeyControl* FindLabel(AccessKeyControlList& controls, const AccessKeyControl& control)
{
    AccessKeyControl* before = FindControl(controls, control.previous);
    // Fields in a row share the label before the first of them; a window seen twice ends the walk.
    for (std::size_t steps = 0; before != nullptr && before->kind == control.kind && steps < controls.size(); ++steps)
        before = FindControl(controls, before->previous);
    if (before == nullptr || (before->kind != kAccessKeyStatic && before->kind != kAccessKeyCheckBox))
        return nullptr;
    return before;
}

std::size_t OrderAndAssignKeys(AccessKeyControlList& controls, const MarkerRemover& removeMarkers,
                               const KeyAssigner& assignKeys)
{
    AccessKeyOrder taken;
    for (AccessKeyControl& control : controls)
    {
        if ((control.flags & kAccessKeyNeedsKey) == 0)
            continue;
        if (control.newText.find(L'&') != std::wstring::npos)
            StripMarkers(control, removeMarkers);
        taken.push_back(&control);
    }
    // Within each run of one parent the shortest texts choose first: they have the fewest letters.
    for (auto run = taken.begin(); run != taken.end();)
    {
        const auto end = std::find_if(
            run, taken.end(), [run](const AccessKeyControl* control) { return control->parent != (*run)->parent; });
        std::stable_sort(run, end, [](const AccessKeyControl* a, const AccessKeyControl* b) {
            return a->newText.size() < b->newText.size();
        });
        run = end;
    }
    AccessKeySet used;
    assignKeys(taken, used);
    return taken.size();
}
