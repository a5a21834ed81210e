#pragma once
// How the program's memory is kept; called first thing in main, before Qt starts
// any thread, so that every thread keeps to it.
void Memory_policy();
