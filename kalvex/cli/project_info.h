// The text kvp-info prints about a project: one key=value line per fact, pages numbered from 0.
#pragma once

#include <string>

#include "project/project_file.h"

namespace kalvex {

std::string describeProject(const ProjectFileContent& project);

}  // namespace kalvex
