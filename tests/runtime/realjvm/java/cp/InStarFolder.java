package cp;

public class InStarFolder {}
