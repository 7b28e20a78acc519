namespace korvane::platform {}
