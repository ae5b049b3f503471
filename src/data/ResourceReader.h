#pragma once
// Resources, groups and the resource-to-group mapping from Resources, Groups and
// Resource_Group into ResourceTable, GroupTable, ResourceGroupTable and
// WorkerLocateTable; then the resource and group records and the calendar exceptions.
#include "common/DateTime.h"

#include <QVariant>
#include <optional>

struct ProgramState;

// False with "Error: Resource information not available" when Resources has no rows;
// false with "Failed to take input" and a line naming the table and column when one of
// Resources, Groups and Resource_Group or a column the read needs is missing or cannot
// be read; false when the resource records cannot be built (the build shows its own
// message). The calendars are laid out
// from `start`; without one the records cannot be built.
bool ReadResourcesAndGroups(ProgramState& s, std::optional<DateSerial> start);
// False with "Warning: Resource mapping not available" when the mapping is empty,
// false without a message (and no mapping rows) when it cannot be read.
bool ReadResourceGroupMapping(ProgramState& s);

// Whether the load reads a stored group, by its Group_ID: it passes over one without.
bool GroupRowIsRead(const QVariant& groupId);
// Whether the load reads a stored row of the mapping, by its Resource_ID and Group_ID: it
// passes over one without either.
bool MappingRowIsRead(const QVariant& resourceId, const QVariant& groupId);
// The stored mapping rows as the load reads them: in this order, then each resource's
// groups sorted by the program (ResolveResourceGroupMapping) into the order in which
// MappingRowReadBefore puts two rows of one resource and group.
inline constexpr const char* MappingReadOrder = "Group_ID, Preference DESC";
// Whether the load puts the mapping row of stored `Resource_ID` and `Preference` `first`
// before the row `second` of the same resource and group: the higher preference first
// (none counts as 1), then the Resource_ID as stored, as a text, then a row with a
// preference before one without.
bool MappingRowReadBefore(const QVariantList& first, const QVariantList& second);
