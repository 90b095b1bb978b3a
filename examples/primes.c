/* Counts the primes below a limit. */
#include <stdio.h>
#include <stdlib.h>

static int divides(int divisor, int number)
{
    int rest;

    rest = number % divisor;
    return rest == 0;
}

static int is_prime(int number)
{
    int divisor;

    /* Divisors up to the square root are enough, because a larger factor pairs with a smaller one.
       For 25 the last one tried is 5; for 2 and 3 the body never runs. */
    for (divisor = 2; divisor * divisor <= number; divisor++)
        if (divides(divisor, number))
            return 0;
    return 1;
}

int main(int argc, char **argv)
{
    int number, limit, count = 0;

    limit = argc > 1 ? atoi(argv[1]) : 100;
    for (number = 2; number < limit; number++)
        count += is_prime(number);
    printf("%d primes below %d\n", count, limit);
#ifdef REPORT
    atexit(vr_dump);
#endif
    return 0;
}
