namespace korvane::speech {}
