#pragma once

/// Forgets which records earlier reports have listed.
extern "C" void vr_empty_report();
