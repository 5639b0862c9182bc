#pragma once
#include <cstddef>

// A large buffer that is about to be written from start to end (a file read into
// memory, the parser's index of it) takes one page fault per 4 KiB page touched
// first, and on this program's largest files those faults cost more than the work
// itself. Asking the system for huge pages there turns thousands of faults into a
// few dozen. Only advice: where the system has no transparent huge pages it does
// nothing, and the memory and its contents are as they were.
void PedePaginasGrandes(const void* inicio, std::size_t bytes);
