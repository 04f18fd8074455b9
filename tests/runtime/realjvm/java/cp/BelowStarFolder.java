package cp;

public class BelowStarFolder {}
