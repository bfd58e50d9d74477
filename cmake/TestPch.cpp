// The owner of the precompiled header that every test program reuses; it compiles nothing else.
int main()
{
    return 0;
}
