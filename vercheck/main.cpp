// vercheck, the update checker.
int main()
{
    return 0;
}
