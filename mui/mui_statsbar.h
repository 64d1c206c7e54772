// The value bar (type 11): a segmented level meter. The toolkit's core calls these; they are
// placeholders until the kind is built.
#pragma once

void MuiStatsbarDraw(int id);
