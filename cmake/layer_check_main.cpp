// Entry of the layer-check programs: each links one library whole against only
// the libraries it depends on, so that a call against the layers fails the link.
// They are built, never run.
int main() { return 0; }
