// The product's licence agreement as the licence dialog shows it.
#pragma once

// Plain ASCII, lines separated by CR LF: every heading and every paragraph is one line (the viewer wraps
// them), a line of hyphens separates the opening from the agreement, empty lines separate the blocks.
extern const char LicenseText[];
