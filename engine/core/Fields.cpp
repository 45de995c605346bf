/*
 * Splits a stringified field list at commas and drops blanks, so "speed, target" gives two names
 * in the order VisitAll pairs them with fields.
 */
#include "engine/core/Fields.h"

namespace engine::detail {

std::vector<std::string> SplitFieldNames(const char* list) {
    std::vector<std::string> out;
    std::string cur;
    for (const char* p = list; *p; ++p) {
        if (*p == ',') {
            out.push_back(cur);
            cur.clear();
        } else if (*p != ' ' && *p != '\t' && *p != '\n') {
            cur += *p;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace engine::detail
