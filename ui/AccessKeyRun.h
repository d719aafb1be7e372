#pragma once

// The steps of an access-key run that work on the records alone, once the windows were read into
// them: which controls need a key, which static or check box labels a field, in what order keys are
// given. The operations a variant of the assigner replaces come in as functions.

#include "ui/AccessKeyControl.h"
#include "ui/AccessKeyRules.h"

#include <cstddef>
#include <functional>
#include <vector>

/// The records of one run, in collection order (z-order, breadth first).
using AccessKeyControlList = std::vector<AccessKeyControl>;

/// Removes the markers of a text in place; returns the number removed.
using MarkerRemover = std::function<int(std::wstring&)>;
/// Returns the label of a record, or null.
using LabelFinder = std::function<AccessKeyControl*(AccessKeyControl&)>;
/// Gives keys to the ordered records; returns their number.
using KeyAssigner = std::function<std::size_t(AccessKeyOrder&, AccessKeySet&)>;

/// Flags every record whose window was visible; returns their number.
std::size_t MarkVisibleControls(AccessKeyControlList& controls);

/// Flags the visible buttons, and the labels of the visible fields, as needing a key, and strips the
/// markers of every other button and static. Edits, lists and unknown windows are never changed.
/// Returns the number of controls flagged (a label once per field).
std::size_t MarkControlsNeedingKeys(AccessKeyControlList& controls, const LabelFinder& findLabel,
                                    const MarkerRemover& removeMarkers);

/// Returns the record of the window, or null (also for a null window).
AccessKeyControl* FindControl(AccessKeyControlList& controls, AccessKeyWindow window);

/// Returns the static or check box before the control in z-order, past the fields of the same kind
/// that share it; null when there is none.
AccessKeyControl* FindLabel(AccessKeyControlList& controls, const AccessKeyControl& control);

/// Strips the markers of the controls that need a key, orders them (shortest text first within each
/// run of one parent) and gives them keys. Returns the number of those controls.
std::size_t OrderAndAssignKeys(AccessKeyControlList& controls, const MarkerRemover& removeMarkers,
                               const KeyAssigner& assignKeys);
