/*
 * Holds the desktop id in a function-local static that the setter overwrites.
 */
#include "runtime/DesktopId.h"

namespace runtime {

namespace {
std::string& Id() {
    static std::string id;
    return id;
}
}  // namespace

void SetDesktopId(std::string_view id) { Id() = id; }
const std::string& DesktopId() { return Id(); }

}  // namespace runtime
